#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/min_max_heap.h"
#include "core/search/search_parameters.h"
#include "core/search/search_state.h"

namespace vexo {

// How many hits the Search dialog keeps.
constexpr std::size_t kMaxSearchHits = 4000;

// Why a statement was not run. A statement that the limits on a search would cut, or whose NOT has
// nothing to exclude from, would find what the user did not ask for.
enum class Refusal {
    None,
    TooManyWords,    // as typed
    TooManyMatches,  // with the words that its wildcards stand for; of the Authors area, either
    NotAtStart,      // of the statement or of a group
    NotAfterOr,
    NotAfterNot,
};

// Tells the user why the statement was not run and how to write it instead, with an example for the
// area; empty for Refusal::None.
[[nodiscard]] std::string_view GetRefusalSentence(Refusal refusal, SearchArea area);

struct SearchResult {
    // The best ones, best first.
    std::vector<SearchHit> hits;
    std::size_t documentsFound = 0;
    // A row "count~word" for each word, with an "@" before a count above 0, "???" as the count of
    // an unindexed word and two tildes in the last; then the totals, as "count~text".
    std::vector<std::string> rows;
    // A statement that was refused has no hits and no rows.
    Refusal refusal = Refusal::None;
};

// Runs statements over the volumes of the catalogue that are selected for search.
class CSearchQuery {
public:
    explicit CSearchQuery(std::size_t maxHits = kMaxSearchHits) : m_heap(maxHits) {}

    void SetMaxHits(std::size_t maxHits) { m_heap.Recreate(maxHits); }
    [[nodiscard]] std::size_t GetMaxHits() const { return m_heap.GetCapacity(); }

    // Takes the token texts that Tokenize gives; without any there are no rows. The Authors area
    // has no sentences or distances: it always finds documents.
    [[nodiscard]] SearchResult Run(std::span<const std::string> tokenTexts,
                                   SearchParameters parameters);

private:
    CMinMaxHeap m_heap;
};

}  // namespace vexo
