// How the hits of a search are listed, on the screen and on paper.
#pragma once

#include <span>
#include <string>

#include "core/search/search_state.h"

namespace vexo {

// Roughly the percentage of the best hit's score.
[[nodiscard]] int GetDisplayScore(int score, int bestScore);

// Adds the title of the first hit that has none yet. There must be such a hit.
void FetchNextTitle(CSearchResultSet& set);

// Document text: the titles in order, those of one score under one heading.
[[nodiscard]] std::string BuildTitlesText(std::span<const HitTitle> titles);

}  // namespace vexo
