#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/search/search_state.h"
#include "core/search/tokenizer.h"

namespace vexo {

struct QueryToken {
    QueryTokenType type = QueryTokenType::Word;
    std::string text;  // of a word
    // How far a word of a phrase may stand behind the one before it. An operator between quotes
    // cannot be one, so it stands for a word that the text may have there.
    unsigned reach = 1;
};

// One step of a postfix program: an operator, a word, or, as type Quote, a phrase.
struct QueryStep {
    QueryTokenType type = QueryTokenType::Word;
    // Its stretch of the program's words. A phrase may have none.
    std::size_t firstWord = 0;
    std::size_t wordCount = 0;
};

// Where a NOT stood that has nothing before it to exclude from: at the start of the statement or of
// a group, right after OR, or right after another NOT.
enum class StrayNot { None, AtStart, AfterOr, AfterNot };

// Why the limits on tokens cost a statement words: it was typed with too many, or its wildcards
// stood for too many.
enum class DroppedWords { None, Typed, Matched };

struct QueryProgram {
    // In the statement's order, with wildcards expanded.
    std::vector<QueryToken> words;
    // Empty, or a whole expression: every operator finds two operands, and one result is left.
    std::vector<QueryStep> postfix;
    // Whether the limits on tokens have cost the statement any words, and why.
    DroppedWords droppedWords = DroppedWords::None;
    // The first NOT with nothing before it to exclude from. Without it the statement would find
    // what the user excluded, so such a program is not to be run.
    StrayNot strayNot = StrayNot::None;
};

// Makes a program of any sequence of tokens. The default operator goes between operands, open
// phrases and groups are closed, tokens that make no sense where they stand are left out, and a
// wildcard becomes the group of its entries in the area's index, joined by OR. NOT binds tighter
// than AND, and AND tighter than OR; "and not" is NOT.
[[nodiscard]] QueryProgram ParseQuery(std::span<const std::string> tokenTexts, SearchArea area,
                                      QueryTokenType defaultOperator);

}  // namespace vexo
