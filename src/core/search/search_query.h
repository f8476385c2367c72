#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/search/min_max_heap.h"
#include "core/search/search_parameters.h"
#include "core/search/search_state.h"

namespace vexo {

// How many hits the Search dialog keeps.
constexpr std::size_t kMaxSearchHits = 4000;

struct SearchResult {
    // The best ones, best first.
    std::vector<SearchHit> hits;
    std::size_t documentsFound = 0;
    // A row "count~word" for each word, with an "@" before a count above 0, "???" as the count of
    // an unindexed word and two tildes in the last; then the totals, as "count~text".
    std::vector<std::string> rows;
    // The limits on a statement have cost it words. The user is to be told, once the rows are
    // shown.
    bool droppedWords = false;
    // The statement was not run, for a NOT with nothing before it to exclude from; no rows.
    bool refused = false;
};

// Runs statements over the volumes of the catalogue that are selected for search.
class CSearchQuery {
public:
    explicit CSearchQuery(std::size_t maxHits = kMaxSearchHits) : m_heap(maxHits) {}

    void SetMaxHits(std::size_t maxHits) { m_heap.Recreate(maxHits); }
    [[nodiscard]] std::size_t GetMaxHits() const { return m_heap.GetCapacity(); }

    // Takes the token texts that Tokenize gives; without any there are no rows. When the statement
    // has more words than a search can take, the first ones are used. The Authors area has no
    // sentences or distances: it always finds documents.
    [[nodiscard]] SearchResult Run(std::span<const std::string> tokenTexts,
                                   SearchParameters parameters);

private:
    CMinMaxHeap m_heap;
};

}  // namespace vexo
