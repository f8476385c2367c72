// Record database, tree layer: reading and changing one node's entries (see README.md).
#include "core/db/btree_node.h"

#include <algorithm>
#include <cstring>

namespace vexo {

int BtCompareEntry(const BtCompareFn& compare, const BtEntry& searched, std::string_view key,
                   std::int32_t record) {
    if (const int order = compare(searched.key, key))
        return order;
    return searched.record < record ? -1 : searched.record > record;
}

bool CBtNode::IsSound() const {
    const int entriesEnd = EntryAt(GetCount());
    int keyEnd = GetWord(kKeyStartAt);
    if (IsFree() || entriesEnd > keyEnd || keyEnd > GetPageSize())
        return false;
    int keyOffset = -1;
    for (int at = kHeaderSize, step = GetEntrySize(); at < entriesEnd; at += step) {
        const int offset = GetWord(at);
        const int end = offset + GetWord(at + kKeyLengthAt);
        const bool shared = offset == keyOffset && end == keyEnd;
        if (!shared && offset != keyEnd)
            return false;
        // A child may become the leftmost, where anything but a page would change the node's kind.
        if (step == kInnerEntrySize && GetLong(at + kChildAt) <= 0)
            return false;
        keyOffset = offset;
        keyEnd = end;
    }
    return keyEnd == GetPageSize();
}

PageNumber CBtNode::GetChild(int slot) const {
    return GetLong(slot == kLeftmost ? kLeftmostAt : EntryAt(slot) + kChildAt);
}

BtEntry CBtNode::GetEntry(int slot) const {
    return {std::string(GetKey(slot)), GetLong(EntryAt(slot) + kRecordAt),
            IsLeaf() ? 0 : GetChild(slot)};
}

std::vector<BtEntry> CBtNode::GetEntries() const {
    std::vector<BtEntry> entries;
    entries.reserve(GetCount());
    for (int slot = 0; slot < GetCount(); ++slot)
        entries.push_back(GetEntry(slot));
    return entries;
}

CBtNode::Place CBtNode::BtSearchNode(const BtEntry& searched) const {
    int low = 0;
    for (int high = GetCount(); low < high;) {
        const int middle = (low + high) / 2;
        const int order = BtCompareEntry(*m_compare, searched, GetKey(middle),
                                         GetLong(EntryAt(middle) + kRecordAt));
        if (order == 0)
            return {middle, true};
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return {low, false};
}

int CBtNode::GetSize() const {
    return GetCount() * GetEntrySize() + GetPageSize() - GetWord(kKeyStartAt);
}

int CBtNode::BtSpanBytes(std::span<const BtEntry> entries) const {
    std::size_t size = entries.size() * GetEntrySize();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == 0 || !CanShare(entries[i].key, entries[i - 1].key))
            size += entries[i].key.size();
    }
    return static_cast<int>(size);
}

void CBtNode::Reset(PageNumber leftmost) {
    SetLeftmost(leftmost);
    SetPrevious(0);
    SetNext(0);
    SetWord(kCountAt, 0);
    SetWord(kKeyStartAt, GetPageSize());
}

bool CBtNode::Insert(int slot, const BtEntry& entry) {
    const int count = GetCount();
    const int length = static_cast<int>(entry.key.size());
    std::optional<int> keyOffset;
    if (slot > 0 && CanShare(entry.key, GetKey(slot - 1)))
        keyOffset = GetKeyOffset(slot - 1);
    else if (slot < count && CanShare(entry.key, GetKey(slot)))
        keyOffset = GetKeyOffset(slot);
    else if (SharesWithPrevious(slot))
        return false;  // out of order: a different key cannot stand between two that share
    if (GetSize() + GetEntrySize() + (keyOffset ? 0 : length) > GetCapacity())
        return false;

    if (!keyOffset) {
        keyOffset = GetKeyOffset(slot) - length;
        MoveKeysBefore(slot, -length);
        std::ranges::copy(entry.key, m_page.Edit().subspan(*keyOffset).begin());
    }
    const int at = EntryAt(slot);
    MoveBytes(at, EntryAt(count), GetEntrySize());
    SetWord(at, *keyOffset);
    SetWord(at + kKeyLengthAt, length);
    SetLong(at + kRecordAt, entry.record);
    if (!IsLeaf())
        SetLong(at + kChildAt, entry.child);
    SetWord(kCountAt, count + 1);
    return true;
}

void CBtNode::Erase(int slot) {
    if (!SharesWithPrevious(slot) && !SharesWithPrevious(slot + 1))
        MoveKeysBefore(slot, static_cast<int>(GetKey(slot).size()));
    MoveBytes(EntryAt(slot + 1), EntryAt(GetCount()), -GetEntrySize());
    SetWord(kCountAt, GetCount() - 1);
}

bool CBtNode::Assign(std::span<const BtEntry> entries) {
    SetWord(kCountAt, 0);
    SetWord(kKeyStartAt, GetPageSize());
    // From the back, so that no key has to move.
    return std::all_of(entries.rbegin(), entries.rend(),
                       [this](const BtEntry& entry) { return Insert(0, entry); });
}

void CBtNode::SetWord(int at, int value) {
    const std::span<char> bytes = m_page.Edit();
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void CBtNode::SetLong(int at, std::int32_t value) {
    SetWord(at, value);
    SetWord(at + 2, value >> 16);
}

void CBtNode::MoveBytes(int begin, int end, int distance) {
    char* const bytes = m_page.Edit().data();
    std::memmove(bytes + begin + distance, bytes + begin, end - begin);
}

std::string_view CBtNode::GetKey(int slot) const {
    const int at = EntryAt(slot);
    return m_page.GetBytes().substr(std::min(GetWord(at), GetPageSize()),
                                    GetWord(at + kKeyLengthAt));
}

// The slot after the last has its key at the end of the page.
int CBtNode::GetKeyOffset(int slot) const {
    return slot < GetCount() ? GetWord(EntryAt(slot)) : GetPageSize();
}

bool CBtNode::CanShare(std::string_view key, std::string_view other) const {
    return key.size() == other.size() && (*m_compare)(key, other) == 0;
}

bool CBtNode::SharesWithPrevious(int slot) const {
    return slot > 0 && slot < GetCount() && GetKeyOffset(slot - 1) == GetKeyOffset(slot) &&
           !GetKey(slot - 1).empty();
}

void CBtNode::MoveKeysBefore(int slot, int distance) {
    const int keyStart = GetWord(kKeyStartAt);
    MoveBytes(keyStart, GetKeyOffset(slot), distance);
    SetWord(kKeyStartAt, keyStart + distance);
    for (int at = kHeaderSize, end = EntryAt(slot), step = GetEntrySize(); at < end; at += step)
        SetWord(at, GetWord(at) + distance);
}

}  // namespace vexo
