#include "core/search/min_max_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace vexo
