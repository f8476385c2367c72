// What is printed or exported of each document of a list.
#pragma once

#include <optional>
#include <string>

#include "core/notes/save_list.h"

namespace vexo {

struct DocumentParts {
    // Document text. Of the citation, only the lines that differ from the previous document's.
    std::string citation;
    std::string body;
    // Only where the next document is of another volume, or there is none.
    std::optional<std::string> credit;
    // Plain text, which may hold any byte; empty when there is none.
    std::string note;
};

// The line above a note.
[[nodiscard]] std::string GetNoteHeading();

// Goes through a list, which must outlive it. When notes cannot be read the user is told, once, and
// each marked document gets a remark in the place of its note.
class CDocumentReader {
public:
    explicit CDocumentReader(const CSaveList& list) : m_list(list) {}

    [[nodiscard]] bool AtEnd() const { return m_next == m_list.size(); }
    // Nullopt when the document's volume is not open.
    [[nodiscard]] std::optional<DocumentParts> ReadNext();

private:
    const CSaveList& m_list;
    std::size_t m_next = 0;
    std::string m_pPrevHeader;
    bool m_toldOfNotes = false;
};

}  // namespace vexo
