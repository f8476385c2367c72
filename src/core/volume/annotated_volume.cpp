#include "core/volume/annotated_volume.h"

namespace vexo {
namespace {

constexpr unsigned ANN_HASNOTE = 0x1;
// ANN_HASNOTE is not to be trusted: the note database has the answer.
constexpr unsigned ANN_CHECKDB = 0x2;
constexpr unsigned kNoteBitsMask = ANN_HASNOTE | ANN_CHECKDB;
constexpr unsigned kRecordsPerByte = 4;

unsigned NoteBitsShift(ItemNumber item) {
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
    const std::optional<std::string> path = GetUserFilePath(std::to_string(GetNumber()) + ".ann");
    if (!path)
        return;
    m_noteFlagFile.Open(*path, OpenMode::UpdateOrCreate);
    const std::uint64_t length = m_noteFlagFile.GetLength();
    const std::uint64_t needed = (GetRecordCount() + kRecordsPerByte - 1) / kRecordsPerByte;
    if (length < needed) {
        m_noteFlagFile.Seek(length).Write(std::string(needed - length, '\0'));
        m_noteFlagFile.Flush();
    }
}

bool CAnnotatedVolume::HasNote(ItemNumber item) {
    const std::optional<ItemNumber> owner = GetNoteOwner(item);
    return owner && (ReadNoteBits(*owner) & ANN_HASNOTE) != 0;
}

bool CAnnotatedVolume::SetNoteFlag(ItemNumber item, bool hasNote) {
    const std::optional<ItemNumber> owner = GetNoteOwner(item);
    if (!owner)
        return false;
    const bool hadNote = (ReadNoteBits(*owner) & ANN_HASNOTE) != 0;
    WriteNoteBits(*owner, hasNote ? ANN_HASNOTE : 0);
    return hadNote;
}

std::optional<ItemNumber> CAnnotatedVolume::GetNoteOwner(ItemNumber item) const {
    const ItemNumber owner = ResolveAlias(item);
    if (!m_noteFlagFile.IsOpen() || IsHeading(item) || !IsValidItem(owner))
        return std::nullopt;
    return owner;
}

unsigned CAnnotatedVolume::ReadNoteBits(ItemNumber owner) {
    const unsigned byte = m_noteFlagFile.ClearState().Seek(owner / kRecordsPerByte).ReadByte();
    return (byte >> NoteBitsShift(owner)) & kNoteBitsMask;
}

void CAnnotatedVolume::WriteNoteBits(ItemNumber owner, unsigned bits) {
    const std::uint64_t offset = owner / kRecordsPerByte;
    const unsigned shift = NoteBitsShift(owner);
    const unsigned others =
        m_noteFlagFile.ClearState().Seek(offset).ReadByte() & ~(kNoteBitsMask << shift);
    m_noteFlagFile.Seek(offset).Write(std::string(1, static_cast<char>(others | (bits << shift))));
    m_noteFlagFile.Flush();
}

}  // namespace vexo
