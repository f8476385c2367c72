// Cutting a search statement, as typed, into tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/search_state.h"

namespace vexo {

constexpr std::size_t kMaxStatementWords = 20;

enum class QueryTokenType {
    Word = 1,
    OpenParenthesis = 2,
    CloseParenthesis = 3,
    And = 4,
    Or = 5,
    Not = 6,
    Quote = 8,
};

struct TokenizedStatement {
    // Words and the texts "(", ")", "&", "|", "~" and "\"", in order.
    std::vector<std::string> tokenTexts;
    // The words alone. Author names end in a wildcard.
    std::vector<std::string> words;
};

// Stops after kMaxStatementWords words without a message: so many are more than a query takes, and
// CSearchQuery::Run says so.
[[nodiscard]] TokenizedStatement Tokenize(std::string_view statement, SearchArea area);

[[nodiscard]] QueryTokenType ClassifyToken(std::string_view text);

// The author name that the statement ends in, blanks and all, as typed; empty when it ends in an
// operator word or a separator.
[[nodiscard]] std::string_view GetLastName(std::string_view statement);

// A word starts with a letter, accented ones included, and goes on with letters, digits and
// apostrophes.
[[nodiscard]] bool IsWordStart(char c);
[[nodiscard]] bool IsWordCharacter(char c);

}  // namespace vexo
