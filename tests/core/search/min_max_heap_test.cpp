#include "core/search/min_max_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>

namespace vexo {
namespace {

TEST(MinMaxHeap, KeepsTheBestByScoreThenVolume) {
    const auto rank = [](const SearchHit& hit) { return std::pair(-hit.score, hit.volume); };
    std::mt19937 random(1);
    CMinMaxHeap heap(0);
    for (std::size_t capacity = 0; capacity < 150; ++capacity) {
        heap.Recreate(capacity);
        const unsigned scores = capacity % 2 == 0 ? 4 : 100'000;
        std::vector<SearchHit> pushed(random() % 400);
        for (ItemNumber item = 0; item < pushed.size(); ++item) {
            pushed[item] = {static_cast<int>(random() % scores),
                            static_cast<VolumeNumber>(16 + random() % 3), item};
            heap.Push(pushed[item]);
        }

        const std::vector<SearchHit> kept = heap.DrainSorted();
        ASSERT_EQ(kept.size(), std::min(capacity, pushed.size()));
        std::vector<SearchHit> sorted = pushed;
        std::ranges::sort(sorted, {}, rank);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(rank(kept[i]), rank(sorted[i])) << "capacity " << capacity;
            // Each is a hit that was pushed, and comes out once.
            ASSERT_EQ(kept[i], std::exchange(pushed[kept[i].item], {}));
        }
        EXPECT_FALSE(heap.PopMin());
    }
}

// The heap exactly as designed, step by step, to say in which order hits that are equal in score
// and volume come out.
class CReferenceHeap {
public:
    explicit CReferenceHeap(std::size_t capacity) : m_capacity(capacity), m_entries(capacity + 1) {}

    void Push(const SearchHit& hit) {
        m_entries[m_count] = {(hit.score << 16 | hit.volume) ^ 0xFFFF, hit.item};
        BubbleUp(m_count);
        if (++m_count > m_capacity)
            PopMin();
    }

    std::vector<SearchHit> DrainSorted() {
        std::vector<SearchHit> hits(m_count);
        while (m_count > 0) {
            const Entry entry = PopMin();
            const std::int32_t key = entry.key ^ 0xFFFF;
            hits[m_count] = {key >> 16, static_cast<VolumeNumber>(key & 0xFFFF), entry.item};
        }
        return hits;
    }

private:
    struct Entry {
        std::int32_t key = 0;
        ItemNumber item = 0;
    };

    static bool IsMaxLevel(std::size_t i) { return std::bit_width(i + 1) % 2 == 1; }
    bool IsLive(std::size_t i) const { return i < m_count; }
    std::int32_t Key(std::size_t i) const { return m_entries[i].key; }

    void BubbleUp(std::size_t i) {
        while (i > 0) {
            const std::size_t p = (i - 1) / 2;
            const bool hasGrandparent = i > 2;
            const std::size_t g = hasGrandparent ? (p - 1) / 2 : 0;
            const bool maxLevel = IsMaxLevel(p);
            std::size_t next = i;
            if (maxLevel ? Key(p) < Key(i) : Key(p) > Key(i))
                next = p;
            else if (hasGrandparent && (maxLevel ? Key(g) > Key(i) : Key(g) < Key(i)))
                next = g;
            if (next == i)
                return;
            std::swap(m_entries[i], m_entries[next]);
            i = next;
        }
    }

    void TrickleDown(std::size_t i) {
        const std::size_t j = 2 * i + 1;
        if (!IsLive(j))
            return;
        const bool maxLevel = IsMaxLevel(i);
        const auto beats = [&](std::size_t a, std::size_t b) {
            return maxLevel ? Key(a) > Key(b) : Key(a) < Key(b);
        };
        std::size_t m = j;
        if (IsLive(j + 1) && beats(j + 1, m))
            m = j + 1;
        for (std::size_t g = 2 * j + 1; g <= 2 * j + 4 && IsLive(g); ++g) {
            if (beats(g, m))
                m = g;
        }
        if (!beats(m, i))
            return;
        std::swap(m_entries[i], m_entries[m]);
        TrickleDown(m);
        TrickleDown(j);
        if (IsLive(j + 1))
            TrickleDown(j + 1);
    }

    Entry PopMin() {
        if (m_count <= 2)
            return m_entries[--m_count];
        const std::size_t k = Key(1) <= Key(2) ? 1 : 2;
        const Entry out = m_entries[k];
        m_entries[k] = m_entries[--m_count];
        TrickleDown(k);
        return out;
    }

    std::size_t m_capacity;
    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};

TEST(MinMaxHeap, GivesOutTiedHitsInTheDesignedOrder) {
    std::mt19937 random(2);
    for (std::size_t capacity : {1, 2, 3, 7, 40, 400}) {
        for (int round = 0; round < 20; ++round) {
            CMinMaxHeap heap(capacity);
            CReferenceHeap reference(capacity);
            const std::size_t pushes = random() % (2 * capacity + 20);
            for (ItemNumber item = 0; item < pushes; ++item) {
                const SearchHit hit{static_cast<int>(random() % 3),
                                    static_cast<VolumeNumber>(16 + random() % 2), item};
                heap.Push(hit);
                reference.Push(hit);
            }
            ASSERT_EQ(heap.DrainSorted(), reference.DrainSorted())
                << "capacity " << capacity << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace vexo
