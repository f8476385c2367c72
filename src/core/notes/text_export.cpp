#include "core/notes/text_export.h"

#include "core/base/errors.h"
#include "core/notes/document_parts.h"
#include "core/text/plain_text.h"
#include "platform/file.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

// Each part is converted by itself, so that a style it leaves open ends with it.
void WriteItemText(const DocumentParts& parts, CReplacementFile& file) {
    std::string text = MarkupToPlainText(parts.citation) + MarkupToPlainText(parts.body) + "\r\n";
    if (parts.credit)
        text += "\r\n" + MarkupToPlainText(*parts.credit) + "\r\n";
    if (!parts.note.empty())
        text += "\r\n" + GetNoteHeading() + "\r\n\r\n" + parts.note + "\r\n";
    file.Append(text + "\r\n");
}

bool WriteList(const CSaveList& list, CReplacementFile& file) {
    for (CDocumentReader reader(list); !reader.AtEnd() && file.IsGood();) {
        const std::optional<DocumentParts> parts = reader.ReadNext();
        if (!parts)
            return false;
        WriteItemText(*parts, file);
    }
    return file.Commit();
}

}  // namespace

bool SaveListToFile(const CSaveList& list, const TextFilePrompt& promptTextFile) {
    while (const std::optional<std::string> path = promptTextFile()) {
        CReplacementFile file(*path);
        if (file.IsGood()) {
            const bool written = WriteList(list, file);
            if (!written)
                GetPrompter().Tell(GetErrorMessage(ERR_FILE_WRITE, *path));
            return written;
        }
        if (GetPrompter().Ask("Unable to create the the specified file!!", Buttons::RetryCancel) !=
            Answer::Retry)
            break;
    }
    return false;
}

}  // namespace vexo
