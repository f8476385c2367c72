#include "core/search/min_max_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Hits equal in score and volume come out in the order that the heap's steps give them: a new
// entry rises past a parent or grandparent only when it beats it, the smaller of the two children
// of the root goes first (the first on a tie) and the last entry takes its place.
TEST(MinMaxHeap, GivesOutTiedHitsInTheDesignedOrder) {
    struct Case {
        std::size_t capacity;
        std::vector<int> scores;  // of pushes 0, 1, 2, ... in volume 16
        std::vector<ItemNumber> drained;
    };
    const Case kCases[] = {
        {3, {5, 9, 7, 1}, {1, 2, 0}},
        {0, {1}, {}},
        // At the cut the second of four ties goes: it is the first child of the root.
        {3, {4, 4, 4, 4}, {0, 2, 3}},
        {5, {2, 2, 1, 1, 2, 1, 2}, {0, 4, 1, 6, 2}},
        // The 6 rises over the 5 above it; when 1 is dropped the 5 that takes its place sinks to
        // a grandchild and the 3 there rises.
        {8, {9, 1, 1, 5, 5, 5, 5, 3, 6, 4}, {0, 8, 6, 4, 5, 3, 9, 7}},
    };
    for (const Case& test : kCases) {
        CMinMaxHeap heap(test.capacity);
        std::vector<SearchHit> pushed;
        for (const int score : test.scores) {
            pushed.push_back({score, 16, static_cast<ItemNumber>(pushed.size())});
            heap.Push(pushed.back());
        }
        std::vector<SearchHit> want;
        for (const ItemNumber item : test.drained)
            want.push_back(pushed[item]);
        EXPECT_EQ(heap.DrainSorted(), want) << "capacity " << test.capacity;
    }

    // Among equal scores the lower volume comes first, whatever the order of the pushes.
    CMinMaxHeap heap(2);
    heap.Push({3, 18, 1});
    heap.Push({3, 16, 2});
    EXPECT_EQ(heap.DrainSorted(), (std::vector<SearchHit>{{3, 16, 2}, {3, 18, 1}}));
}

}  // namespace
}  // namespace vexo
