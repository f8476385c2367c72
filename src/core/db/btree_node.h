// Record database, tree layer (see README.md).
// One page of a B-tree.
//
//    0  i32  leftmost child; -1 in a leaf, 0 in a free page
//    4  i32  previous node of the level; in a free page the next free page
//    8  i32  next node of the level
//   12  i16  number of entries
//   14  i16  key start
//   16       entries: i16 key offset, i16 key length, i32 record address, and in an internal node
//            i32 child
//
// The keys lie in entry order from key start to the end of the page, without gaps. Neighbours with
// equal keys share one copy.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/page_cache.h"
#include "platform/bytes.h"

namespace vexo {

// Negative, zero or positive. It must take any bytes: keys come from a file.
using BtCompareFn = std::function<int(std::string_view searched, std::string_view stored)>;

// Entries are ordered by key, then by record address.
struct BtEntry {
    std::string key;
    std::int32_t record = 0;
    PageNumber child = 0;
};

[[nodiscard]] int BtCompareEntry(const BtCompareFn& compare, const BtEntry& searched,
                                 std::string_view key, std::int32_t record);

// Reading never leaves the page. Only a node that IsSound, or was Reset, may be changed.
class CBtNode {
public:
    static constexpr int kHeaderSize = 16;
    static constexpr int kLeafEntrySize = 8;
    static constexpr int kInnerEntrySize = 12;
    static constexpr PageNumber kLeafMark = -1;
    static constexpr int kLeftmost = -1;  // the slot of the leftmost child

    CBtNode(CPinnedPage page, const BtCompareFn& compare)
        : m_page(std::move(page)), m_compare(&compare) {}

    [[nodiscard]] bool IsSound() const;

    [[nodiscard]] PageNumber GetNumber() const { return m_page.GetNumber(); }
    [[nodiscard]] bool IsLeaf() const { return GetLong(kLeftmostAt) == kLeafMark; }
    [[nodiscard]] bool IsFree() const { return GetLong(kLeftmostAt) == 0; }
    [[nodiscard]] PageNumber GetPrevious() const { return GetLong(kPreviousAt); }
    [[nodiscard]] PageNumber GetNext() const { return GetLong(kNextAt); }
    [[nodiscard]] int GetCount() const { return GetWord(kCountAt); }
    [[nodiscard]] PageNumber GetChild(int slot) const;
    [[nodiscard]] BtEntry GetEntry(int slot) const;
    [[nodiscard]] std::vector<BtEntry> GetEntries() const;

    struct Place {
        int slot = 0;  // of the first entry that is not less; the count when there is none
        bool equal = false;
    };
    [[nodiscard]] Place BtSearchNode(const BtEntry& searched) const;

    // The room for entries and keys, and how much of it is taken.
    [[nodiscard]] int GetCapacity() const { return GetPageSize() - kHeaderSize; }
    [[nodiscard]] int GetSize() const;
    // The size of a node of this kind that holds just `entries`.
    [[nodiscard]] int BtSpanBytes(std::span<const BtEntry> entries) const;

    // Makes this an empty node without neighbours.
    void Reset(PageNumber leftmost);
    void SetLeftmost(PageNumber page) { SetLong(kLeftmostAt, page); }
    void SetPrevious(PageNumber page) { SetLong(kPreviousAt, page); }
    void SetNext(PageNumber page) { SetLong(kNextAt, page); }

    // False, with nothing changed, when the entry does not fit.
    [[nodiscard]] bool Insert(int slot, const BtEntry& entry);
    void Erase(int slot);
    // False when they do not all fit.
    [[nodiscard]] bool Assign(std::span<const BtEntry> entries);

private:
    static constexpr int kLeftmostAt = 0;
    static constexpr int kPreviousAt = 4;
    static constexpr int kNextAt = 8;
    static constexpr int kCountAt = 12;
    static constexpr int kKeyStartAt = 14;
    // Within an entry.
    static constexpr int kKeyLengthAt = 2;
    static constexpr int kRecordAt = 4;
    static constexpr int kChildAt = 8;

    [[nodiscard]] int GetWord(int at) const {
        return ReadLittleEndian<std::uint16_t>(m_page.GetBytes(), at).value_or(0);
    }
    [[nodiscard]] std::int32_t GetLong(int at) const {
        return static_cast<std::int32_t>(GetWord(at) | GetWord(at + 2) << 16);
    }
    void SetWord(int at, int value);
    void SetLong(int at, std::int32_t value);
    void MoveBytes(int begin, int end, int distance);

    [[nodiscard]] int GetPageSize() const { return static_cast<int>(m_page.GetBytes().size()); }
    [[nodiscard]] int GetEntrySize() const { return IsLeaf() ? kLeafEntrySize : kInnerEntrySize; }
    [[nodiscard]] int EntryAt(int slot) const { return kHeaderSize + slot * GetEntrySize(); }
    [[nodiscard]] std::string_view GetKey(int slot) const;
    [[nodiscard]] int GetKeyOffset(int slot) const;
    [[nodiscard]] bool CanShare(std::string_view key, std::string_view other) const;
    [[nodiscard]] bool SharesWithPrevious(int slot) const;
    void MoveKeysBefore(int slot, int distance);

    CPinnedPage m_page;
    const BtCompareFn* m_compare;
};

}  // namespace vexo
