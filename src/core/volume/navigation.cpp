// CVolume's walks over the table of contents. The tree is never built in memory.
#include <algorithm>
#include <utility>

#include "core/base/text_codes.h"
#include "core/volume/volume.h"
#include "platform/ascii.h"

namespace vexo {

ItemNumber CVolume::GetOwnerEntry(ItemNumber item) const {
    for (ItemNumber record = item; record > 0; --record) {
        if (Has(record, RF_END))
            return item | kEndMark;
        if (!Has(record, RF_ALIAS | RF_SUBENTRY))
            return record;
    }
    return 0;
}

ItemNumber CVolume::GetParent(ItemNumber item) const {
    if (!IsValidItem(item))
        return kNoItem;
    const ItemNumber owner = GetOwnerEntry(item);
    if (!IsValidItem(owner))
        return kNoItem;
    const TnRecord record = ReadRecord(owner);
    const ItemNumber parent = record.Has(RF_HASPREV) ? record.parent : GetOwnerEntry(owner - 1);
    return parent < owner ? parent : kNoItem;
}

std::vector<ItemNumber> CVolume::GetLineage(ItemNumber item) const {
    std::vector<ItemNumber> lineage;
    for (; IsValidItem(item) && lineage.size() < kMaxTreeDepth; item = GetParent(item))
        lineage.push_back(item);
    std::ranges::reverse(lineage);
    return lineage;
}

ItemNumber CVolume::GetPlace(ItemNumber item) const {
    if (!IsValidItem(item) || !IsAlias(item))
        return GetParent(item);
    // Back along the level to an entry that is no alias, which knows its parent, or else to the
    // first entry, which the heading before it opens. Each step goes back, so the walk ends.
    ItemNumber first = item;
    while (HasPrevSibling(first)) {
        const ItemNumber previous = GetPrevSibling(first);
        if (!IsValidItem(previous) || previous >= first)
            return GetParent(item);
        if (!IsAlias(previous))
            return GetParent(previous);
        first = previous;
    }
    const ItemNumber heading = first - 1;
    return IsHeading(heading) && GetFirstChild(heading) == first ? heading : GetParent(item);
}

std::vector<ItemNumber> CVolume::GetPlacePath(ItemNumber item) const {
    if (!IsValidItem(item))
        return {};
    std::vector<ItemNumber> path = GetLineage(GetPlace(item));
    path.push_back(item);
    return path;
}

ItemNumber CVolume::GetFirstChild(ItemNumber item) const {
    if (Has(item, RF_END))
        return item | kEndMark;
    if (!IsHeading(item))
        return kNoItem;

    ItemNumber child = item + 1;
    const TnRecord record = ReadRecord(child);
    if (record.Has(RF_END))
        return child | kEndMark;
    if (record.Has(RF_ALIAS) && !record.Has(RF_HEADING | RF_NOALIASJUMP))
        child = record.value;
    return IsValidItem(child) ? child : kNoItem;
}

ItemNumber CVolume::GetFirstLeaf(ItemNumber item) const {
    for (int depth = 0; depth < kMaxTreeDepth; ++depth) {
        if (!IsHeading(item))
            return item;
        item = GetFirstChild(item);
    }
    return kNoItem;
}

bool CVolume::IsEmptyHeading(ItemNumber item) const {
    if (!IsHeading(item))
        return false;
    const ItemNumber first = GetFirstChild(item);
    return !IsItem(first) || (first == item + 1 && HasPrevSibling(first));
}

ItemNumber CVolume::StepToNextSibling(ItemNumber item) const {
    const TnRecord record = ReadRecord(item);
    if (record.Has(RF_END))
        return item | kEndMark;
    if (!record.Has(RF_HASNEXT))
        return kNoItem;

    ItemNumber next = item + 1;
    if (record.Has(RF_HEADING)) {
        next = record.next;
    } else {
        while (IsSubEntry(next) && !Has(next, RF_END))
            ++next;
    }
    if (next <= item || next >= m_recordCount)
        return kNoItem;
    return Has(next, RF_END) ? next | kEndMark : next;
}

ItemNumber CVolume::GetNextSibling(ItemNumber item, std::uint32_t count) const {
    for (; count > 0 && IsItem(item); --count)
        item = StepToNextSibling(item);
    return item;
}

ItemNumber CVolume::GetLastSibling(ItemNumber item) const {
    for (ItemNumber next = item; IsItem(next); next = StepToNextSibling(item))
        item = next;
    return item;
}

ItemNumber CVolume::GetPrevSibling(ItemNumber item) const {
    if (!IsValidItem(item) || !HasPrevSibling(item))
        return kNoItem;
    // From anything but a heading the step crosses attached records alone, so if the nearest such
    // candidate does not lead here, none before it does.
    bool headingsOnly = false;
    for (ItemNumber candidate = item; candidate-- > 0;) {
        if (!HasNextSibling(candidate) ||
            (!IsHeading(candidate) && std::exchange(headingsOnly, true)))
            continue;
        if (StepToNextSibling(candidate) == item)
            return candidate;
    }
    return kNoItem;
}

ItemNumber CVolume::GetNextInOrder(ItemNumber item, Climb climb) const {
    return WalkInOrder(item, Toward::Next, climb);
}

ItemNumber CVolume::GetPrevInOrder(ItemNumber item, Climb climb) const {
    return WalkInOrder(item, Toward::Previous, climb);
}

// To the entry beside the item, then down its subtree to the leaf nearest the item: its first going
// forward, its last going back.
ItemNumber CVolume::WalkInOrder(ItemNumber item, Toward toward, Climb climb) const {
    item = GetEntryBeside(item, toward, climb);
    // A pass back leads to a smaller number each time, so only descents and passes forward, which
    // can follow an alias, are counted.
    for (int depth = 0; depth < kMaxTreeDepth;) {
        if (IsEmptyHeading(item)) {
            item = PassEmptyHeading(item, toward, climb);
            depth += toward == Toward::Next ? 1 : 0;
        } else if (IsHeading(item)) {
            const ItemNumber first = GetFirstChild(item);
            item = toward == Toward::Next ? first : GetLastSibling(first);
            ++depth;
        } else {
            return item;
        }
    }
    return kNoItem;
}

// The entry next to the item on that side at its level, or else at the nearest level above that
// has one. Each climb leads to a smaller number, so it ends.
ItemNumber CVolume::GetEntryBeside(ItemNumber item, Toward toward, Climb climb) const {
    const bool next = toward == Toward::Next;
    while (IsItem(item) && !(next ? HasNextSibling(item) : HasPrevSibling(item)))
        item = climb == Climb::ToParent ? GetParent(item) : GetPlace(item);
    return next ? GetNextSibling(item) : GetPrevSibling(item);
}

// A heading without children has no leaf to give. Going forward, the record after it comes next in
// reading order, whichever level that belongs to; GetFirstChild gives it, and the end mark at the
// table's end. Going back, the entry before it does.
ItemNumber CVolume::PassEmptyHeading(ItemNumber heading, Toward toward, Climb climb) const {
    return toward == Toward::Next ? GetFirstChild(heading)
                                  : GetEntryBeside(heading, Toward::Previous, climb);
}

std::uint32_t CVolume::GetLinkField(ItemNumber item) const {
    const TnRecord record = ReadRecord(item);
    if (record.Has(RF_END))
        return item | kEndMark;
    return record.Has(RF_HASPREV) ? 0xFFFFFFFF : std::min(record.parent, m_recordCount);
}

CVolume::AttachedRun CVolume::FindAttachedRun(ItemNumber item) const {
    if (!HasChildren(item))
        return {};

    AttachedRun run{.first = item + 1};
    const bool sharedByLevel = !IsSubEntry(run.first);
    if (sharedByLevel) {
        const ItemNumber last = GetLastSibling(item);
        if (!HasChildren(last))
            return {};
        run.first = last + (IsAlias(last + 1) ? 2 : 1);
    }
    for (; run.count < kHasStructure - 1 && IsSubEntry(run.first + run.count); ++run.count)
        run.hasStructure |= sharedByLevel && Has(run.first + run.count, RF_STRUCTURE);
    return run;
}

std::uint16_t CVolume::GetChildCount(ItemNumber item) const {
    const AttachedRun run = FindAttachedRun(item);
    return run.hasStructure ? run.count | kHasStructure : run.count;
}

ItemNumber CVolume::GetChild(ItemNumber item, std::uint16_t n) const {
    const AttachedRun run = FindAttachedRun(item);
    return n >= 1 && n <= run.count ? run.first + n - 1 : kNoItem;
}

TitleMatch CVolume::FindTitle(ItemNumber first, std::string_view key) const {
    const auto compareWithKey = [&](ItemNumber item) {
        return IsItem(item) ? CompareNoCase(StripMarkup(GetTitle(item)), key) : 1;
    };
    if (compareWithKey(first) >= 0)
        return {.index = 0, .item = first};

    // The key sorts after `low` and before entry `high`.
    TitleMatch low{.index = 0, .item = first, .keyIsAfter = true};
    std::uint32_t high = std::min(GetLinkField(first), m_recordCount);
    while (high > low.index + 1) {
        const std::uint32_t middle = low.index + (high - low.index) / 2;
        const ItemNumber item = GetNextSibling(low.item, middle - low.index);
        const int order = compareWithKey(item);
        if (order == 0)
            return {.index = middle, .item = item};
        if (order < 0)
            low = {.index = middle, .item = item, .keyIsAfter = true};
        else
            high = middle;
    }
    return low;
}

}  // namespace vexo
