/*
 * Opens a volume's files and turns item numbers into titles, title paths, node types and raw
 * records. The header is read first because its record count decides between 10-byte and 14-byte
 * records, and that size places every later read of the table. Lookups seek in file objects that
 * the const methods share and move, clearing the file's state beforehand. ReadData, ReadDataString
 * and DecodeData do not seek: they go on from wherever the data file was left.
 */
#include "core/volume/volume.h"

#include <algorithm>

#include "core/base/errors.h"
#include "core/base/text_codes.h"
#include "core/volume/lzari.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr std::size_t kMaxStoredTitle = 199;
// Only a string that has lost its NUL gets this far.
constexpr std::size_t kMaxDataString = 0xFFFF;
constexpr VolumeNumber kBareTitleVolume = 50;

// "Dose" and "Adults" give "Dose: Adults", while "Dose?" and "Adults" give "Dose? Adults".
std::string JoinTitles(std::string first, std::string_view second) {
    std::string_view visible = first;
    // A style code takes two characters, TC_STYLE and one more. Trailing codes are passed over
    // only to find the last visible character; they stay in the result.
    while (visible.size() >= 2 && visible[visible.size() - 2] == TC_STYLE)
        visible.remove_suffix(2);
    const bool endsInPunct = !visible.empty() && IsPunct(visible.back());
    first.append(endsInPunct ? " " : ": ").append(second);
    return first;
}

}  // namespace

CVolume::CVolume(VolumeNumber number) : m_number(number) {
    ReadHeader();
    m_titleFile.Open(LocateVolumeFile(number, ".ttl"), OpenMode::Read);
    if (const std::optional<std::string> path = ProbeVolumeFile(number, ".tn"))
        m_tnFile.Open(*path, OpenMode::Read);

    // The count sizes lists and files, so it must not promise more than the table holds.
    const std::uint64_t stored = m_tnFile.GetLength() / GetRecordSize();
    // The record size still follows the header's own count. With 70000 promised and a table of
    // 840000 bytes, the count drops to 60000 but the records remain 14 bytes long.
    m_recordCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(m_recordCount, stored));
}

void CVolume::ReadHeader() {
    const std::string path = LocateVolumeFile(m_number, ".inf");
    CBufferedFile header(path, OpenMode::Read);
    if (header.Seek(2).ReadNumber<std::uint16_t>() > kMaxDataVersion)
        ReportErrorCode(ERR_DATA_VERSION);
    m_authorCount = header.Seek(8).ReadNumber<std::uint32_t>();
    m_volumeFlags = header.ReadNumber<std::uint32_t>();
    m_recordCount = header.ReadNumber<std::uint32_t>();
    m_sectionStart = header.Seek(32).ReadNumber<std::uint32_t>();
    m_sectionEnd = header.ReadNumber<std::uint32_t>();
    // One test after the last read covers all the reads above. The top three bits could hold up to
    // 7, so exponents of 5 to 7 are refused.
    if (!header.IsGood() || (m_volumeFlags >> kVolumeScaleShift) > kLargestScaleExponent)
        ReportErrorCode(ERR_FILE_READ, path);
    m_longRecords = m_recordCount >= kLongRecordCount;
}

std::string CVolume::GetCredit() const {
    // Passes over the volume's name, so that the next read starts at the credit line.
    m_titleFile.ClearState().Seek(0).ReadString(0);
    std::string credit = m_titleFile.ReadString(kMaxStoredTitle);
    // The search resumes at the start of the replacement, so TC_BREAK must not contain "@@" or the
    // loop would not end.
    for (std::size_t at = 0; (at = credit.find("@@", at)) != std::string::npos;)
        credit.replace(at, 2, TC_BREAK);
    return credit;
}

std::string CVolume::WriteQualifiedTitle(ItemNumber item) const {
    std::string title = GetTitle(item);
    const ItemNumber parent = GetPlace(item);
    // IsItem accepts the root, so an entry directly below it is qualified by the volume's name.
    // GetTitlePath uses IsValidItem, which leaves the root out.
    if (HasSource(item) || title.empty() || !IsItem(parent))
        return title;
    return JoinTitles(std::move(title), GetTitle(parent));
}

std::string CVolume::GetTitlePath(ItemNumber item) const {
    if (m_number == kBareTitleVolume)
        return GetTitle(item);
    if (HasSource(item)) {
        const RecordText text = GetText(item, TextParts::WithoutBody);
        return text.source + ": " + text.title;
    }

    const ItemNumber parent = GetPlace(item);
    if (!IsValidItem(parent))
        return GetTitle(item);
    RecordText above = GetText(parent, TextParts::WithoutBody);
    if (!above.source.empty()) {
        // A source ends in a full stop. Notes are filed under this path, so it must not change.
        above.source.pop_back();
        above.source += ": ";
    }
    // A place with source "Textbook." and title "Asthma", and an item "Causes", give "Textbook:
    // Asthma: Causes".
    return JoinTitles(above.source + above.title, GetTitle(item));
}

std::string CVolume::ReadData(std::size_t count) const {
    return m_dataFile.ReadBlock(count);
}

std::string CVolume::ReadDataString() const {
    return m_dataFile.ReadString(kMaxDataString);
}

std::optional<std::string> CVolume::DecodeData() const {
    return LzariDecodeStream(m_dataFile);
}

// The order of the tests matters: a heading is never reported as an alias, nor an alias as a
// picture. The remaining flags combine, so RF_PICTURE with RF_BODY gives 0x10 | 0x04 = 0x14. A
// record outside the table gives 0.
NodeType CVolume::GetNodeType(ItemNumber item) const {
    const TnRecord record = ReadRecord(item);
    const auto when = [&](TnRecordFlags any, NodeType type) { return record.Has(any) ? type : 0; };
    if (record.Has(RF_HEADING)) {
        return NT_HEADING | when(RF_SOURCE | RF_AUTHOR, NT_HEADINGTEXT) |
               when(RF_HEADMARK, NT_HEADMARK);
    }
    if (record.Has(RF_ALIAS))
        return NT_ALIAS;
    return when(RF_PICTURE, NT_GRAPHIC) | when(RF_STRUCTURE, NT_GRAPHIC2) |
           when(RF_BLOCK, NT_BLOCK) | when(RF_BODY, NT_DOCUMENT);
}

std::uint32_t CVolume::GetRecordValue(ItemNumber item) const {
    return ReadRecord(item).value;
}

// Takes a single step: a target that is itself an alias is returned as it is.
ItemNumber CVolume::ResolveAlias(ItemNumber item) const {
    return IsAlias(item) ? GetRecordValue(item) : item;
}

std::uint64_t CVolume::GetRecordSize() const {
    // Flags and value take 2 + 4 bytes; the two links add 4 + 4 in the long form and 2 + 2 in the
    // short one.
    return m_longRecords ? 14 : 10;
}

bool CVolume::Has(ItemNumber item, TnRecordFlags any) const {
    if (item >= m_recordCount)
        return false;
    // The record size is a 64-bit number, so the product does not wrap at 32 bits.
    m_tnFile.ClearState().Seek(item * GetRecordSize());
    return (m_tnFile.ReadNumber<TnRecordFlags>() & any) != 0;
}

TnRecord CVolume::ReadRecord(ItemNumber item) const {
    TnRecord record;
    if (item >= m_recordCount)
        return record;
    m_tnFile.ClearState().Seek(item * GetRecordSize());
    record.flags = m_tnFile.ReadNumber<TnRecordFlags>();
    record.value = m_tnFile.ReadNumber<std::uint32_t>();
    if (m_longRecords) {
        record.parent = m_tnFile.ReadNumber<std::uint32_t>();
        record.next = m_tnFile.ReadNumber<std::uint32_t>();
    } else {
        // The short form stores next before parent, the long form the other way round.
        record.next = m_tnFile.ReadNumber<std::uint16_t>();
        record.parent = m_tnFile.ReadNumber<std::uint16_t>();
    }
    return record;
}

std::string CVolume::ReadStoredTitle(std::uint32_t offset) const {
    return m_titleFile.ClearState().Seek(offset).ReadString(kMaxStoredTitle);
}

void CVolume::SeekData(std::uint32_t value) const {
    // With a scale exponent of 2, a stored value of 1000 leads to byte 4000.
    m_dataFile.ClearState().Seek(value << (m_volumeFlags >> kVolumeScaleShift));
}

}  // namespace vexo
