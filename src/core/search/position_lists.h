// The lists that the operands of a statement carry for one document, and how two are merged.
#pragma once

#include <cstdint>
#include <vector>

#include "core/search/read_ahead.h"
#include "core/search/search_state.h"

namespace vexo {

// Positions, or the sentences or paragraphs that hold them; ascending. The position of a word of
// the title is its offset, that of any other has kTextStart added, so the two are never close.
using PositionList = std::vector<std::uint16_t>;

constexpr std::uint16_t kTextStart = 0x8000;

// What a word's stored positions in a document are worth, whichever of them the area keeps.
[[nodiscard]] int ScorePositions(CWordsView stored);

[[nodiscard]] bool OccursInArea(CWordsView stored, SearchArea area);

// Replaces `list` by the positions that the area keeps, the first 2,000 if there are more.
void LoadPositions(CWordsView stored, SearchArea area, PositionList& list);

// Replaces positions by their sentences or paragraphs, given a document's stored boundaries. A
// unit is named by where the next one starts; the title is one unit.
void ConvertToUnits(PositionList& list, CWordsView boundaries, SearchWithin within);

// Each merge appends to `result`, which must be empty, and returns what it adds to the score.

int IntersectUnits(const PositionList& a, const PositionList& b, PositionList& result);
int UniteUnits(const PositionList& a, const PositionList& b, PositionList& result);
int SubtractUnits(const PositionList& a, const PositionList& b, PositionList& result);

// Pairs of positions at most `distance` apart; a position is in one pair at most.
int PairPositions(const PositionList& a, const PositionList& b, int distance, PositionList& result);
int UnitePositions(const PositionList& a, const PositionList& b, PositionList& result);
// The positions of `a` that no position of `b` is closer to than `distance`, on either side; the
// same position is closer.
int SubtractPositions(const PositionList& a, const PositionList& b, int distance,
                      PositionList& result);

// The positions of `earlier` that one of `later` follows within `reach`.
int JoinPhrase(const PositionList& earlier, const PositionList& later, unsigned reach,
               PositionList& result);

}  // namespace vexo
