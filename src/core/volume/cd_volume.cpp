#include "core/volume/cd_volume.h"

#include "core/base/markup_source.h"

namespace vexo {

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
    RecordText text{.title = ReadDataString()};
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
        text.title = ReadDataString();
    if (record.Has(RF_BLOCK))
        text.body = ReadTextBlock();
    return text;
}

std::string CCdVolume::ReadTextBlock() const {
    const std::uint32_t length = m_dataFile.ReadNumber<std::uint32_t>();
    const std::uint64_t end = m_dataFile.GetPosition() + length;
    // Decoding a block that the file cuts short would end in invented text.
    const auto text = end <= m_dataFile.GetLength() ? DecodeData() : std::nullopt;
    m_dataFile.ClearState().Seek(end);
    // A blank page would pass for "nothing to say".
    return text ? std::string(UpToNul(*text)) : "(This text could not be read.)";
}

}  // namespace vexo
