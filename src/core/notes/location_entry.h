// A location entry is how the history and the bookmarks remember a place:
// "title|volume|item|section", the three numbers in hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/volume/volume.h"

namespace vexo {

// What an entry of a user's list file may measure.
constexpr std::size_t kMaxListEntry = 599;
// The longest title that leaves room for any three numbers.
constexpr std::size_t kMaxLocationTitle = kMaxListEntry - 19;

struct Location {
    bool operator==(const Location&) const = default;

    VolumeNumber volume = 0;
    ItemNumber item = kNoItem;
    int section = 0;
};

[[nodiscard]] std::string MakeLocationEntry(std::string_view title, const Location& location);

// Nullopt when a number is missing. The numbers are taken from the end, so the title may hold bars.
[[nodiscard]] std::optional<Location> ParseLocationEntry(std::string_view entry);

// What stands before the numbers; plain text.
[[nodiscard]] std::string_view GetEntryTitle(std::string_view entry);

// A link's target: "volume|item", optionally followed by "|section" and anything else.
[[nodiscard]] std::optional<Location> ParseLinkTarget(std::string_view target);

// The title under which a document is offered as a location: plain text, short enough for an entry.
[[nodiscard]] std::string GetLocationTitle(const CVolume& volume, ItemNumber item);

}  // namespace vexo
