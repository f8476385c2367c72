/*
 * Turns places in a volume into text entries and reads them back. Entries and link targets share
 * ParseFields, which insists on a volume and an item but takes 0 for a section it cannot use. An
 * entry is read from its right end because a title stands in front, a link target from its left.
 */
#include "core/notes/location_entry.h"

#include <algorithm>
#include <span>

#include "core/text/plain_text.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// Volume and item, then a section that may be absent or unreadable.
std::optional<Location> ParseFields(std::span<const std::string_view> fields) {
    if (fields.size() < 2)
        return std::nullopt;
    const auto volume = ParseNumber<VolumeNumber>(fields[0], 16);
    const auto item = ParseNumber<ItemNumber>(fields[1], 16);
    if (!volume || !item)
        return std::nullopt;
    const auto section = fields.size() > 2 ? ParseNumber<std::uint32_t>(fields[2], 16) : 0;
    return Location{*volume, *item, static_cast<std::uint16_t>(section.value_or(0))};
}

}  // namespace

std::string MakeLocationEntry(std::string_view title, const Location& location) {
    return std::string(title) + '|' + ToHex(location.volume) + '|' + ToHex(location.item) + '|' +
           ToHex(std::clamp(location.section, 0, 0xFFFF));
}

std::optional<Location> ParseLocationEntry(std::string_view entry) {
    const std::vector<std::string_view> fields = Split(entry, '|');
    if (fields.size() < 4)
        return std::nullopt;
    // Of "A|B|1|2|3" this passes on 1, 2 and 3; GetEntryTitle gives "A|B".
    return ParseFields(std::span(fields).last(3));
}

std::string_view GetEntryTitle(std::string_view entry) {
    // When no bar is left, rfind gives npos and substr keeps the whole text, so "A|1" yields "A".
    for (int field = 0; field < 3; ++field)
        entry = entry.substr(0, entry.rfind('|'));
    return entry;
}

std::optional<Location> ParseLinkTarget(std::string_view target) {
    return ParseFields(Split(target, '|'));
}

std::string GetLocationTitle(const CVolume& volume, ItemNumber item) {
    std::string title = MarkupToPlainText(volume.GetTitlePath(item)).substr(0, kMaxLocationTitle);
    std::ranges::replace(title, '|', '/');
    return title;
}

}  // namespace vexo
