#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/notes/document_parts.h"
#include "platform/canvas.h"

namespace vexo {

// One printout: the documents of a list, each starting right below the last, or a ready-made text.
// Every page has its number at the top.
class CPrintJob {
public:
    // The list must outlive the job.
    explicit CPrintJob(const CSaveList& list);
    // Of document text.
    explicit CPrintJob(std::string text);

    // What the printer's queue calls the job.
    [[nodiscard]] std::string GetTitle() const;
    // What a file of it is to be called, without an extension: the title of a single document, the
    // first line of a text, else the job's title. Holds no slash and no control byte.
    [[nodiscard]] std::string GetFileTitle() const;

    // Prints it all, once, on pages whose printable area has that size. `newPage` is called between
    // pages. False when it fails, or a document cannot be read.
    [[nodiscard]] bool Print(Canvas& canvas, Size page, const std::function<bool()>& newPage);

private:
    [[nodiscard]] bool HasMoreTexts() const;
    [[nodiscard]] std::optional<std::string> TakeNextText();

    std::size_t m_documentCount = 1;
    std::string m_fileTitle;
    // One of the two is set, the text only until it is taken.
    std::optional<CDocumentReader> m_reader;
    std::optional<std::string> m_pPrintText;
    // Of the notes, fitted to the page's width.
    std::string m_noteHeading;
};

}  // namespace vexo
