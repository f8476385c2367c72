/*
 * Supports editing, running and remembering statements. The last word and the added word follow
 * the tokenizer's idea of a word or name, so that the statement is later split the same way.
 * Running one tokenizes it, passes it to the query and moves the outcome into the result set.
 */
#include "core/search/statement_editing.h"

#include <algorithm>
#include <utility>

#include "core/search/search_index.h"
#include "core/volume/catalog.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// With its parameters, it fills an entry of a user's list file. A longer one would be read back
// without them, and cost all the records after it.
constexpr std::size_t kMaxRememberedStatement = 589;

}  // namespace

bool HasAuthorIndex() {
    return GetIndexCount(SearchArea::Authors) > 0 &&
           std::ranges::any_of(GetVolumes(), [](const auto& volume) {
               return volume->IsSearchSelected() && volume->GetAuthorCount() > 0;
           });
}

std::string_view GetLastWord(std::string_view statement, SearchArea area) {
    std::string_view word;
    if (area == SearchArea::Authors) {
        word = GetLastName(statement);
    } else {
        statement = TrimBlanks(statement);
        const auto separator = std::find_if(statement.rbegin(), statement.rend(), [](char c) {
            return IsBlank(c) || (IsPunct(c) && c != '\'');
        });
        // The base of a reverse iterator is the place just after the separator, or the start if
        // there is none. After "fever (" the word is therefore empty.
        word = std::string_view(separator.base(), statement.end());
        // Apostrophes around a word quote it.
        word.remove_prefix(std::min(word.find_first_not_of('\''), word.size()));
        word.remove_suffix(word.size() - (word.find_last_not_of('\'') + 1));
    }
    return !word.empty() && IsWordStart(word.front()) ? word : std::string_view();
}

std::optional<std::string> AddWord(std::string statement, std::string_view word, SearchArea area) {
    const bool isName = area == SearchArea::Authors;
    const std::vector<std::string> words = Tokenize(statement, area).words;
    const auto isSame = [&](std::string_view present) {
        // Tokenize turns a name into a pattern, "smith" into "smith *", so a name is compared with
        // the pattern's beginning.
        return isName ? StartsWithNoCase(present, word) : EqualsNoCase(present, word);
    };
    if (words.size() >= kMaxStatementWords || std::ranges::any_of(words, isSame))
        return std::nullopt;
    if (!statement.empty())
        statement += isName ? ", " : " ";
    return statement.append(word);
}

StatementSummary RunStatement(CSearchQuery& query, const RecentStatement& statement,
                              CSearchResultSet& set) {
    TokenizedStatement tokens = Tokenize(statement.statement, statement.area);
    set.m_pStatementWords = std::move(tokens.words);
    if (set.m_pStatementWords.empty())
        return {};

    SearchResult result = query.Run(tokens.tokenTexts, statement.GetParameters());
    set.Clear();
    set.m_pHits = std::move(result.hits);
    for (std::string& row : result.rows) {
        // "@12~~fever" loses its mark in the returned rows as well, and "fever" is copied for
        // highlighting. The parsed text is a view into the row, so the rows are moved out only
        // after the loop.
        if (row.starts_with('@'))
            set.m_pHighlightWords.emplace_back(ParseSummaryRow(row.erase(0, 1)).text);
    }
    return {std::move(result.rows), result.refusal};
}

SummaryRow ParseSummaryRow(std::string_view row) {
    const std::vector<std::string_view> fields = Split(row, '~');
    if (fields.size() < 2)
        return {};
    // "12~~fever" splits into three fields, "12~fever" into two. The views last only as long as
    // the row.
    return {fields.front(), fields.back(), fields.size() > 2};
}

void RememberStatement(std::vector<std::string>& records, RecentStatement recent) {
    recent.statement.resize(std::min(recent.statement.size(), kMaxRememberedStatement));
    std::string record = FormatRecentStatement(recent);
    // Both sides are compared as read back from a record, since "fever|cough" is stored as
    // "fever/cough" and would not match itself otherwise. Settings are ignored, and older
    // duplicates stay.
    if (!records.empty() && EqualsNoCase(ParseRecentStatement(records.front()).statement,
                                         ParseRecentStatement(record).statement))
        records.erase(records.begin());
    records.insert(records.begin(), std::move(record));
    records.resize(std::min(records.size(), kMaxRecentStatements));
}

}  // namespace vexo
