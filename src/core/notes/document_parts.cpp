/*
 * Walks a list one document at a time and gathers the citation, body, credit and note of each. The
 * reader keeps the last full header, against which the next citation is compared, and looks one
 * entry ahead to decide on the credit. Callers check AtEnd before each ReadNext, which does not
 * check it itself.
 */
#include "core/notes/document_parts.h"

#include <utility>

#include "core/base/errors.h"
#include "core/text/citation.h"
#include "core/volume/catalog.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr char kEmDash = '\x97';
constexpr std::size_t kNoteDashes = 13;

}  // namespace

std::string GetNoteHeading() {
    const std::string dashes(kNoteDashes, kEmDash);
    return dashes + "Note" + dashes;
}

std::optional<DocumentParts> CDocumentReader::ReadNext() {
    const CSaveListItem& entry = m_list[m_next++];
    CAnnotatedVolume* volume = FindVolume(entry.volume);
    if (!volume)
        return std::nullopt;

    DocumentParts parts{.body = volume->GetText(entry.item).body};
    std::string header;
    AppendCitation(header, entry.item, *volume);
    AppendChangedLines(parts.citation, m_pPrevHeader, header);
    m_pPrevHeader = std::move(header);
    // m_next already stands at the following entry: for volumes 1, 1, 2 the second and third
    // documents get a credit.
    if (AtEnd() || m_list[m_next].volume != entry.volume)
        parts.credit = volume->GetCredit();

    if (std::optional<std::string> note = volume->ReadNote(entry.item)) {
        parts.note = *std::move(note);
        return parts;
    }
    if (!std::exchange(m_toldOfNotes, true)) {
        GetPrompter().Tell(GetErrorMessage(ERR_DATABASE_BUSY) +
                           " Notes that cannot be read are left out.");
    }
    if (volume->HasNote(entry.item))
        parts.note = "(The note on this item could not be read.)";
    return parts;
}

}  // namespace vexo
