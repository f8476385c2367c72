#include "core/volume/cd_volume.h"

#include "core/base/markup_source.h"
#include "core/base/text_codes.h"
#include "core/volume/lzari.h"

namespace vexo {
namespace {

// A list keeps thousands of titles, so one that has lost its NUL must not run on as a text may.
constexpr std::size_t kMaxDataTitle = 2000;

}  // namespace

CCdVolume::CCdVolume(VolumeNumber number) : CAnnotatedVolume(number) {
    m_dataFile.Open(LocateVolumeFile(number, ".chk"), OpenMode::Read);
}

std::string CCdVolume::GetTitle(ItemNumber item) const {
    return GetText(item, TextParts::WithoutBody).title;
}

RecordText CCdVolume::GetText(ItemNumber item, TextParts parts) const {
    const ItemNumber target = ResolveAlias(item);
    if (target != 0 && !IsValidItem(target))
        return {};
    const TnRecord record = ReadRecord(target);
    if (!record.Has(RF_TITLEINDATA))
        return {.title = ReadStoredTitle(record.value)};
    if (record.value == kValueInMarkupSource) {
        MarkupSource source = ReadMarkupSource(LocateVolumeFile(GetNumber(), ".atd"));
        return {.title = std::move(source.title), .body = std::move(source.body)};
    }

    SeekData(record.value);
    RecordText text{.title = m_dataFile.ReadString(kMaxDataTitle)};
    if (record.Has(RF_SOURCE))
        text.source = ReadDataString();
    if (record.Has(RF_AUTHOR))
        text.author = ReadDataString();
    if (record.Has(RF_BODY) && parts == TextParts::All)
        text.body = ReadTextBlock();
    return text;
}

RecordText CCdVolume::GetRecord(ItemNumber item) const {
    const TnRecord record = ReadRecord(item);
    SeekData(record.value);
    RecordText text;
    if (record.Has(RF_TITLEINDATA))
        text.title = m_dataFile.ReadString(kMaxDataTitle);
    if (record.Has(RF_BLOCK))
        text.body = ReadTextBlock();
    return text;
}

std::string CCdVolume::ReadTextBlock() const {
    const std::uint32_t length = m_dataFile.ReadNumber<std::uint32_t>();
    const std::uint64_t end = m_dataFile.GetPosition() + length;
    // Decoding a block that the file cuts short would end in invented text.
    const bool whole = m_dataFile.IsGood() && end <= m_dataFile.GetLength();
    const auto text = whole ? LzariDecodeStream(m_dataFile, kLongestText) : std::nullopt;
    m_dataFile.ClearState().Seek(end);
    // A blank page would pass for "nothing to say".
    return text ? std::string(UpToNul(*text)) : "(This text could not be read.)";
}

}  // namespace vexo
