/*
 * Keeps two bits for each record in a file of the user's, as a quick answer to whether the note
 * database holds a note. Each access first goes through GetNoteOwner, which turns an item into the
 * record that owns the bits. WriteNote puts the bits in doubt, changes the database and then
 * settles them; HasNote asks the database only about bits in doubt and settles them with the
 * answer.
 */
#include "core/volume/annotated_volume.h"

#include "core/base/errors.h"
#include "core/base/text_codes.h"
#include "core/volume/notes_db.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr unsigned ANN_HASNOTE = 0x1;
// ANN_HASNOTE is not to be trusted: the note database has the answer.
constexpr unsigned ANN_CHECKDB = 0x2;
constexpr unsigned kNoteBitsMask = ANN_HASNOTE | ANN_CHECKDB;
constexpr unsigned kRecordsPerByte = 4;
// ANN_CHECKDB in all four pairs of a byte.
constexpr char kAllInDoubt =
    static_cast<char>(ANN_CHECKDB | ANN_CHECKDB << 2 | ANN_CHECKDB << 4 | ANN_CHECKDB << 6);

unsigned NoteBitsShift(ItemNumber item) {
    // Record 6 has the shift 4, so its pair is bits 4 and 5 of byte 1.
    return 2 * (item % kRecordsPerByte);
}

}  // namespace

CAnnotatedVolume::CAnnotatedVolume(VolumeNumber number) : CVolume(number) {
    if (number == kDrugVolume)
        ReadIndexPositions();
    OpenNoteFlagFile();
}

void CAnnotatedVolume::ReadIndexPositions() {
    CBufferedFile header(LocateVolumeFile(GetNumber(), ".inf"), OpenMode::Read);
    header.Seek(kIndexPositionsOffset);
    for (ItemNumber& position : m_indexPositions)
        position = header.ReadNumber<ItemNumber>();
}

void CAnnotatedVolume::OpenNoteFlagFile() {
    const std::optional<std::string> path = GetUserFilePath(GetNoteFlagName());
    // The file then stays closed, GetNoteOwner finds no owner, HasNote says false and WriteNote
    // refuses.
    if (!path)
        return;
    m_noteFlagFile.Open(*path, OpenMode::UpdateOrCreate);
    const std::uint64_t length = m_noteFlagFile.GetLength();
    // Rounded up to whole bytes: 9 records need 3. Only the missing tail is filled below, so pairs
    // already in the file keep their values.
    const std::uint64_t needed = (GetRecordCount() + kRecordsPerByte - 1) / kRecordsPerByte;
    if (length < needed) {
        // Pairs that are new, as in a file made afresh after an installation, may belong to notes
        // that are already there; each then asks the note table once.
        const char fill = HasNoteTable(GetNumber()) ? kAllInDoubt : '\0';
        m_noteFlagFile.Seek(length).Write(std::string(needed - length, fill));
        m_noteFlagFile.Flush();
    }
}

std::optional<std::string> CAnnotatedVolume::ReadNote(ItemNumber item) const {
    return GetNote(GetNumber(), GetNoteKey(item));
}

bool CAnnotatedVolume::WriteNote(ItemNumber item, const std::string& text) {
    const std::optional<ItemNumber> owner = GetNoteOwner(item);
    const unsigned before = owner ? ReadNoteBits(*owner) : 0;
    // While the database changes, the flag refers to it: whatever fails, the two cannot disagree.
    if (!owner || !WriteNoteBits(*owner, before | ANN_CHECKDB)) {
        GetPrompter().Tell(GetErrorMessage(ERR_FILE_WRITE, GetNoteFlagName()));
        return false;
    }
    const std::string key = GetNoteKey(item);
    const bool written =
        text.empty() ? DeleteNote(GetNumber(), key) : SetNote(GetNumber(), key, text, *owner);
    // Success replaces the doubt with the new answer; failure puts back the bits from before, an
    // earlier doubt included.
    if (written)
        SetNoteFlag(item, !text.empty());
    else
        WriteNoteBits(*owner, before);
    return written;
}

bool CAnnotatedVolume::HasNote(ItemNumber item) {
    const std::optional<ItemNumber> owner = GetNoteOwner(item);
    const unsigned bits = owner ? ReadNoteBits(*owner) : 0;
    // ANN_HASNOTE counts only while ANN_CHECKDB is clear. An item without an owner has the bits 0
    // and so no note.
    if ((bits & ANN_CHECKDB) == 0)
        return bits == ANN_HASNOTE;
    const std::optional<std::string> note = ReadNote(item);
    // The doubt stays in the file, so the next call asks the database again.
    if (!note)
        return true;
    SetNoteFlag(item, !note->empty());
    return !note->empty();
}

bool CAnnotatedVolume::SetNoteFlag(ItemNumber item, bool hasNote) {
    const std::optional<ItemNumber> owner = GetNoteOwner(item);
    if (!owner)
        return false;
    const unsigned before = ReadNoteBits(*owner);
    // Compares the whole pair, so a doubt is cleared even when the answer is that there is no
    // note; an unchanged pair costs no write.
    if (const unsigned bits = hasNote ? ANN_HASNOTE : 0; bits != before)
        WriteNoteBits(*owner, bits);
    return (before & ANN_HASNOTE) != 0;
}

std::optional<ItemNumber> CAnnotatedVolume::GetNoteOwner(ItemNumber item) const {
    const ItemNumber owner = ResolveAlias(item);
    // The heading test looks at the item as given, the validity test at the alias's target.
    if (!m_noteFlagFile.IsOpen() || IsHeading(item) || !IsValidItem(owner))
        return std::nullopt;
    return owner;
}

unsigned CAnnotatedVolume::ReadNoteBits(ItemNumber owner) {
    const unsigned byte = m_noteFlagFile.ClearState().Seek(owner / kRecordsPerByte).ReadByte();
    return (byte >> NoteBitsShift(owner)) & kNoteBitsMask;
}

// Four records share the byte, so it is read first and the other three pairs are kept: for record
// 6, a byte of 0x21 and the bits 1 give 0x11. `bits` is not masked and must fit in kNoteBitsMask,
// or it would spill into the neighbouring pair.
bool CAnnotatedVolume::WriteNoteBits(ItemNumber owner, unsigned bits) {
    const std::uint64_t offset = owner / kRecordsPerByte;
    const unsigned shift = NoteBitsShift(owner);
    const unsigned others =
        m_noteFlagFile.ClearState().Seek(offset).ReadByte() & ~(kNoteBitsMask << shift);
    // Seeks again, because reading the byte has moved the position past it.
    m_noteFlagFile.Seek(offset).Write(std::string(1, static_cast<char>(others | (bits << shift))));
    return m_noteFlagFile.TryFlush();
}

std::string CAnnotatedVolume::GetNoteKey(ItemNumber item) const {
    return StripMarkup(GetTitlePath(ResolveAlias(item)));
}

std::string CAnnotatedVolume::GetNoteFlagName() const {
    return std::to_string(GetNumber()) + ".ann";
}

}  // namespace vexo
