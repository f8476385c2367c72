#pragma once

#include <cstdint>
#include <limits>

#include "core/base/locator.h"
#include "core/search/index_format.h"
#include "core/search/read_ahead.h"

namespace vexo {

// A volume number above a document number: postings ascend by it.
using DocumentKey = std::uint64_t;

constexpr DocumentKey kEndOfPostings = std::numeric_limits<DocumentKey>::max();

constexpr DocumentKey MakeDocumentKey(VolumeNumber volume, DocumentNumber document) {
    return DocumentKey{volume} << 32 | document;
}
constexpr VolumeNumber GetKeyVolume(DocumentKey key) {
    return static_cast<VolumeNumber>(key >> 32);
}
constexpr DocumentNumber GetKeyDocument(DocumentKey key) {
    return static_cast<DocumentNumber>(key);
}

// Walks the documents of one entry's postings in the volumes selected for search. The list ends
// where it is cut short or stops ascending.
class CPostingsCursor {
public:
    // Starts on the first document. The file must outlive the cursor.
    CPostingsCursor(CBufferedFile& postings, std::uint32_t offset);

    // Postings that are there but have no group mark an unindexed word.
    [[nodiscard]] bool IsUnindexed() const { return m_unindexed; }

    // kEndOfPostings behind the last document.
    [[nodiscard]] DocumentKey GetKey() const { return m_key; }
    // As stored. The view lives until the cursor advances.
    [[nodiscard]] CWordsView GetPositions() const { return m_positions; }

    void Advance();
    // Moves to the first document at or after the key, reading no more than the headers of the
    // documents it passes. Returns the number of positions that the documents it leaves in the
    // selected volumes have, the one it was on included; where it already is at or after the key,
    // it stays.
    std::uint64_t SkipTo(DocumentKey key);

private:
    // Where a run over the documents in memory stops.
    enum class Stop {
        Landed,     // on a document at or after the key
        GroupDone,  // behind the group's last document
        Unloaded,   // before a document that is not wholly in memory
        Damaged,    // before a document that ends the list
    };

    bool ReadGroup();
    bool ReadDocument();
    // Over the group's documents that are wholly in memory, counting the positions of those in a
    // selected volume.
    Stop SkipLoaded(DocumentKey key, std::uint64_t& passed);
    // Brings the next document into memory; false where the file ends before it does.
    bool LoadDocument();
    void End();

    CReadAhead m_window;
    std::uint64_t m_offset;  // of the next thing to read
    bool m_unindexed = false;
    unsigned m_groupsLeft = 0;
    unsigned m_docsLeft = 0;
    VolumeNumber m_volume = 0;
    bool m_selected = false;
    bool m_longNumbers = false;
    DocumentKey m_key = 0;
    CWordsView m_positions;
};

}  // namespace vexo
