/*
 * Turns a word's stored positions in one document into an ascending list and merges such lists two
 * at a time. LoadPositions filters and places the positions, and ConvertToUnits can then replace
 * them by sentences or paragraphs. The merges walk both lists forwards in step, so they depend on
 * ascending input and leave ascending output for the next merge.
 */
#include "core/search/position_lists.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/search/index_format.h"

namespace vexo {
namespace {

constexpr std::size_t kMaxPositions = 2000;
// Names the unit behind the last boundary, which has no next start to be named by.
constexpr std::uint16_t kLastUnit = 0xFFFE;

constexpr bool IsInArea(std::uint16_t stored, SearchArea area) {
    switch (area) {
        case SearchArea::TitlesOnly: return (stored & kInTitle) != 0;
        case SearchArea::CaptionsOnly: return (stored & kInCaption) != 0;
        default: return true;
    }
}

int GetSize(const PositionList& list) {
    return static_cast<int>(list.size());
}

}  // namespace

int ScorePositions(CWordsView stored) {
    int score = 0;
    for (std::size_t i = 0; i < stored.GetCount(); ++i)
        score += stored[i] & kInTitle ? 2 : 1;
    return score;
}

bool OccursInArea(CWordsView stored, SearchArea area) {
    for (std::size_t i = 0; i < stored.GetCount(); ++i) {
        if (IsInArea(stored[i], area))
            return true;
    }
    return false;
}

void LoadPositions(CWordsView stored, SearchArea area, PositionList& list) {
    list.clear();
    // The limit counts the positions kept, so those outside the area do not use it up.
    for (std::size_t i = 0; i < stored.GetCount() && list.size() < kMaxPositions; ++i) {
        const std::uint16_t position = stored[i];
        // In a search of captions a position marked as both title and caption is placed with the
        // text.
        const bool inTitle = (position & kInTitle) && area != SearchArea::CaptionsOnly;
        if (IsInArea(position, area))
            list.push_back((position & kWordOffsetMask) | (inTitle ? 0 : kTextStart));
    }
}

void ConvertToUnits(PositionList& list, CWordsView boundaries, SearchWithin within) {
    std::size_t next = 0;
    const auto takeBoundary = [&]() -> std::uint16_t {
        while (next < boundaries.GetCount()) {
            const std::uint16_t boundary = boundaries[next++];
            if (within == SearchWithin::Sentence || (boundary & kStartsParagraph))
                return boundary | kTextStart;
        }
        return kLastUnit;
    };

    std::uint16_t unit = kTextStart;
    for (std::uint16_t& position : list) {
        // Both lists ascend, so the boundaries are passed only once. With sentences starting at 5
        // and 10, text offsets 3, 7 and 12 get the units 5, 10 and kLastUnit, the first two with
        // kTextStart added. A word on a boundary belongs to the unit that starts there.
        while (position >= unit)
            unit = takeBoundary();
        position = unit;
    }
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

int IntersectUnits(const PositionList& a, const PositionList& b, PositionList& result) {
    std::ranges::set_intersection(a, b, std::back_inserter(result));
    return GetSize(result);
}

int UniteUnits(const PositionList& a, const PositionList& b, PositionList& result) {
    std::ranges::set_union(a, b, std::back_inserter(result));
    // A unit that is in both lists counts twice, though the result has it once.
    return GetSize(a) + GetSize(b);
}

int SubtractUnits(const PositionList& a, const PositionList& b, PositionList& result) {
    std::ranges::set_difference(a, b, std::back_inserter(result));
    return 0;
}

int PairPositions(const PositionList& a, const PositionList& b, int distance,
                  PositionList& result) {
    int pairs = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (std::abs(*i - *j) > distance) {
            // The smaller position is given up, as whatever follows in the other list is even
            // further from it.
            ++(*i < *j ? i : j);
            continue;
        }
        // Both are used up, so none is paired twice. For 1, 2 and 4, 5 at distance 3 this appends
        // 1, 4, 2, 5 and counts two pairs.
        result.push_back(*i++);
        result.push_back(*j++);
        ++pairs;
    }
    // Pairs overlap, and the next operator needs each position once and in order.
    std::ranges::sort(result);
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return pairs;
}

int UnitePositions(const PositionList& a, const PositionList& b, PositionList& result) {
    std::ranges::set_union(a, b, std::back_inserter(result));
    return 2 * GetSize(result);
}

int SubtractPositions(const PositionList& a, const PositionList& b, int distance,
                      PositionList& result) {
    // The first position of `b` at or after the one of `a`, and the one before it.
    auto after = b.begin();
    for (const std::uint16_t position : a) {
        while (after != b.end() && *after < position)
            ++after;
        // Only the nearest neighbour on each side matters. With distance 3 and a 10 in `b`, 8 to
        // 12 are dropped, while 7 and 13 stay.
        const bool closeAfter = after != b.end() && *after - position < distance;
        const bool closeBefore = after != b.begin() && position - after[-1] < distance;
        if (!closeAfter && !closeBefore)
            result.push_back(position);
    }
    return GetSize(result);
}

int JoinPhrase(const PositionList& earlier, const PositionList& later, unsigned reach,
               PositionList& result) {
    auto next = later.begin();
    for (const std::uint16_t position : earlier) {
        while (next != later.end() && *next <= position)
            ++next;
        // `next` is not used up: with reach 2, a later 6 keeps both 4 and 5. The earlier word's
        // position is stored, so the result can in turn be the `later` of the word before it.
        if (next != later.end() && *next <= position + reach)
            result.push_back(position);
    }
    return GetSize(result);
}

}  // namespace vexo
