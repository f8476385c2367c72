/*
 * Writes the documents of a list to one text file that the user names. SaveListToFile asks for a
 * path until a file can be opened or the user gives up, and then WriteList goes through the
 * documents with a CDocumentReader. Text stays ANSI with its own line ends until ToHostText
 * converts each finished document.
 */
#include "core/notes/text_export.h"

#include "core/base/errors.h"
#include "core/notes/document_parts.h"
#include "core/notes/file_name.h"
#include "core/text/plain_text.h"
#include "core/volume/catalog.h"
#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

// Each part is converted by itself, so that a style it leaves open ends with it.
void WriteItemText(const DocumentParts& parts, CReplacementFile& file) {
    std::string text = MarkupToPlainText(parts.citation) + MarkupToPlainText(parts.body) + "\r\n";
    if (parts.credit)
        text += "\r\n" + MarkupToPlainText(*parts.credit) + "\r\n";
    // The note is plain text already and is added as it stands; read as markup, its bytes could
    // pass for codes.
    if (!parts.note.empty())
        text += "\r\n" + GetNoteHeading() + "\r\n\r\n" + parts.note + "\r\n";
    file.Append(ToHostText(text + "\r\n"));
}

bool WriteList(const CSaveList& list, CReplacementFile& file) {
    for (CDocumentReader reader(list); !reader.AtEnd() && file.IsGood();) {
        const std::optional<DocumentParts> parts = reader.ReadNext();
        // Leaves without Commit, as a document whose volume is not open makes the whole export
        // fail.
        if (!parts)
            return false;
        WriteItemText(*parts, file);
    }
    return file.Commit();
}

}  // namespace

bool SaveListToFile(const CSaveList& list, const TextFilePrompt& promptTextFile) {
    while (const std::optional<std::string> path = promptTextFile()) {
        // A document that leaves the program is the user's to share, as any other they write.
        CReplacementFile file(*path, Readers::Anyone);
        if (file.IsGood()) {
            // Only opening the file can be retried. Once writing has begun, a failure is told and
            // ends the export.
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

std::string ProposeTextFileName(const CSaveList& list) {
    // The first document names the file, however many follow; an empty list or a volume that is
    // not open gives no name.
    const CVolume* volume = list.empty() ? nullptr : FindVolume(list[0].volume);
    return volume ? ProposeFileName(volume->GetTitle(list[0].item)) : std::string();
}

std::string ToHostText(std::string_view ansi) {
    std::string text;
    text.reserve(ansi.size());
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        // A CR before an LF is dropped and a lone one becomes an LF, so "a\r\nb\rc" turns into
        // "a\nb\nc".
        if (ansi[i] != '\r')
            text += ansi[i];
        else if (i + 1 == ansi.size() || ansi[i + 1] != '\n')
            text += '\n';  // a line end of its own
    }
    return AnsiToUtf8(text);
}

}  // namespace vexo
