/*
 * Selects the best hits with a min-max heap in one array whose slots are all made up front. A push
 * goes in behind the last entry and rises. If that makes one entry too many, the worst is popped,
 * and the last entry takes its place and sinks. Score and volume are packed into one key, so each
 * step compares a single number.
 */
#include "core/search/min_max_heap.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace vexo {
namespace {

constexpr int kVolumeBits = std::numeric_limits<VolumeNumber>::digits;

constexpr std::size_t Parent(std::size_t at) {
    return (at - 1) / 2;
}

constexpr std::size_t FirstChild(std::size_t at) {
    return 2 * at + 1;
}

}  // namespace

void CMinMaxHeap::Recreate(std::size_t capacity) {
    m_entries.assign(capacity + 1, {});
    m_count = 0;
}

void CMinMaxHeap::Push(const SearchHit& hit) {
    const std::size_t at = m_count++;
    // The complement makes a lower volume the larger key: at equal scores volume 1 beats volume 2.
    // The cast keeps the bits above the volume number clear for the score.
    m_entries[at] = {HeapKey{hit.score} << kVolumeBits | static_cast<VolumeNumber>(~hit.volume),
                     hit.item};
    if (IsMaxLevel(at))
        BubbleUp<true>(at);
    else
        BubbleUp<false>(at);
    if (m_count > GetCapacity())
        PopMin();
}

std::optional<SearchHit> CMinMaxHeap::PopMin() {
    if (m_count == 0)
        return std::nullopt;
    std::size_t worst = m_count - 1;
    // The root is the largest, so the smallest is one of its two children. With one or two entries
    // it is simply the last.
    if (m_count > 2)
        worst = m_entries[1].key <= m_entries[2].key ? 1 : 2;
    const Entry entry = std::exchange(m_entries[worst], m_entries[--m_count]);
    TrickleDown<false>(worst);
    return SearchHit{static_cast<int>(entry.key >> kVolumeBits),
                     static_cast<VolumeNumber>(~entry.key), entry.item};
}

std::vector<SearchHit> CMinMaxHeap::DrainSorted() {
    std::vector<SearchHit> hits(m_count);
    // PopMin has already lowered m_count when the slot is chosen, so of three hits the worst goes
    // to slot 2 and the best to slot 0.
    while (const std::optional<SearchHit> hit = PopMin())
        hits[m_count] = *hit;
    return hits;
}

bool CMinMaxHeap::IsMaxLevel(std::size_t at) {
    return std::bit_width(at + 1) % 2 == 1;
}

template <bool kMaxLevel>
void CMinMaxHeap::BubbleUp(std::size_t at) {
    if (at > 0 && BelongsAbove<!kMaxLevel>(m_entries[at].key, m_entries[Parent(at)].key)) {
        std::swap(m_entries[at], m_entries[Parent(at)]);
        RiseThroughGrandparents<!kMaxLevel>(Parent(at));
    } else {
        RiseThroughGrandparents<kMaxLevel>(at);
    }
}

template <bool kMaxLevel>
void CMinMaxHeap::RiseThroughGrandparents(std::size_t at) {
    const Entry entry = m_entries[at];
    // Slots 0 to 2 have no grandparent.
    while (at > 2 && BelongsAbove<kMaxLevel>(entry.key, m_entries[Parent(Parent(at))].key)) {
        m_entries[at] = m_entries[Parent(Parent(at))];
        at = Parent(Parent(at));
    }
    m_entries[at] = entry;
}

template <bool kMaxLevel>
void CMinMaxHeap::TrickleDown(std::size_t at) {
    const HeapKey key = m_entries[at].key;
    std::size_t extreme = at;
    HeapKey extremeKey = key;
    const auto consider = [&](std::size_t first, std::size_t count) {
        for (std::size_t i = first; i < std::min(first + count, m_count); ++i) {
            const bool better = BelongsAbove<kMaxLevel>(m_entries[i].key, extremeKey);
            extreme = better ? i : extreme;
            extremeKey = better ? m_entries[i].key : extremeKey;
        }
    };
    consider(FirstChild(at), 2);
    consider(FirstChild(FirstChild(at)), 4);
    if (extreme == at)
        return;

    std::swap(m_entries[at], m_entries[extreme]);
    // A child wins only when all below it are equal to it, and then nothing more is out of place.
    const std::size_t parent = Parent(extreme);
    if (parent == at)
        return;
    TrickleDown<kMaxLevel>(extreme);
    // The key that came down may be on the wrong side of its new parent: a 9 swapped for a 3 on a
    // min level can land below a max entry of 6, which must then give way to it.
    if (BelongsAbove<!kMaxLevel>(key, m_entries[parent].key))
        TrickleDown<!kMaxLevel>(parent);
}

}  // namespace vexo
