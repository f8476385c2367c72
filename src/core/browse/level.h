// The entries that share a parent, and the ways in which they are listed.
#pragma once

#include <string>
#include <vector>

#include "core/volume/volume.h"

namespace vexo {

// A level's item numbers. A level can hold tens of thousands, so they are read as they are needed.
class LevelRecord {
public:
    LevelRecord() = default;
    // The children of `parent`. The volume must outlive the record.
    LevelRecord(const CVolume& volume, ItemNumber parent);

    // Falls when a damaged table turns out to hold fewer entries than it announced.
    [[nodiscard]] int GetCount() const { return m_count; }
    // kNoItem outside the level.
    [[nodiscard]] ItemNumber GetAt(int index) const;
    // Reads the next batch of entries; false when all are known.
    bool FillMoreRows() const;
    // Where the item stands in the level, or -1. Reads the entries before it.
    [[nodiscard]] int FindIndex(ItemNumber item) const;

private:
    const CVolume* m_volume = nullptr;
    mutable int m_count = 0;
    mutable std::vector<ItemNumber> m_items;
};

// The first entry of the level that `heading` opens: kNoItem for a heading without children, whose
// next record belongs to another level.
[[nodiscard]] ItemNumber GetLevelStart(const CVolume& volume, ItemNumber heading);

// `first` and the siblings after it, at most `limit` in all.
[[nodiscard]] std::vector<ItemNumber> ListSiblings(const CVolume& volume, ItemNumber first,
                                                   std::size_t limit = SIZE_MAX);

// The documents of the level that `heading` opens, at most kMaxSaveListItems. Aliases count.
[[nodiscard]] std::vector<ItemNumber> CollectLevelDocuments(const CVolume& volume,
                                                            ItemNumber heading);

struct PopupEntry {
    ItemNumber item;
    // Plain text.
    std::string title;
};

// The drill-down menu of a heading: its first 20 children, long titles shortened.
[[nodiscard]] std::vector<PopupEntry> ListPopupEntries(const CVolume& volume, ItemNumber heading);

}  // namespace vexo
