// What the Search dialog does with a statement and with its results.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/search_parameters.h"
#include "core/search/search_query.h"

namespace vexo {

constexpr std::size_t kMaxRecentStatements = 20;

// Whether a volume that is selected for search has authors to look for.
[[nodiscard]] bool HasAuthorIndex();

// The word, or in the Authors area the name, that is being typed; empty when the statement ends in
// something else.
[[nodiscard]] std::string_view GetLastWord(std::string_view statement, SearchArea area);

// The statement with an entry of the word list added. Nullopt when it has that already, or is full.
[[nodiscard]] std::optional<std::string> AddWord(std::string statement, std::string_view word,
                                                 SearchArea area);

struct StatementSummary {
    // "count~text"
    std::vector<std::string> rows;
    // As in SearchResult: a refused statement has no rows.
    Refusal refusal = Refusal::None;
};

// Replaces the set's results and returns their summary. A statement without a word changes no
// result and has no summary; one that is refused leaves no result.
StatementSummary RunStatement(CSearchQuery& query, const RecentStatement& statement,
                              CSearchResultSet& set);

struct SummaryRow {
    std::string_view count;
    std::string_view text;
    // The totals follow.
    bool isLastWord = false;
};

[[nodiscard]] SummaryRow ParseSummaryRow(std::string_view row);

// Makes it the newest of the records, in place of a newest one with the same statement.
void RememberStatement(std::vector<std::string>& records, RecentStatement recent);

}  // namespace vexo
