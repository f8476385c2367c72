#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/search/search_state.h"

namespace vexo {

// Keeps the best `capacity` hits of a search, however many are pushed. A higher score is better,
// and among equal scores a lower volume number. Hits equal in both come out in an order that
// depends only on the sequence of pushes.
class CMinMaxHeap {
public:
    explicit CMinMaxHeap(std::size_t capacity) { Recreate(capacity); }

    // Empties the heap and gives it another capacity.
    void Recreate(std::size_t capacity);
    void Clear() { m_count = 0; }

    [[nodiscard]] std::size_t GetCount() const { return m_count; }
    [[nodiscard]] std::size_t GetCapacity() const { return m_entries.size() - 1; }

    // Never allocates. When the heap is full the worst hit is dropped, which may be `hit` itself.
    void Push(const SearchHit& hit);
    // Removes the worst hit.
    std::optional<SearchHit> PopMin();
    // Best first; leaves the heap empty.
    [[nodiscard]] std::vector<SearchHit> DrainSorted();

private:
    // The score above the complemented volume number, so that a larger key is a better hit.
    using HeapKey = std::int64_t;

    struct Entry {
        HeapKey key = 0;
        ItemNumber item = 0;
    };

    // An entry on a max level is at least as large as all below it, one on a min level at most as
    // large. The levels alternate, and the root's is a max level.
    static bool IsMaxLevel(std::size_t at);
    template <bool kMaxLevel>
    static bool BelongsAbove(HeapKey a, HeapKey b) {
        return kMaxLevel ? a > b : a < b;
    }

    template <bool kMaxLevel>
    void BubbleUp(std::size_t at);
    template <bool kMaxLevel>
    void RiseThroughGrandparents(std::size_t at);
    template <bool kMaxLevel>
    void TrickleDown(std::size_t at);

    // One more than the capacity: the spare slot takes a push into a full heap.
    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};

}  // namespace vexo
