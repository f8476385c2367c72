/*
 * Turns the typed tokens into a postfix program in two passes. AddToken first builds a table,
 * mending the statement as it goes: it adds missing operators, leaves out those without a left
 * operand and expands wildcards. ConvertToPostfix then closes what is open and reorders the table
 * with a stack of operators. The second pass checks nothing itself, so each change to the table
 * must leave it the beginning of a sound statement.
 */
#include "core/search/query_parser.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/search/search_index.h"

namespace vexo {
namespace {

using enum QueryTokenType;

// The gap between the two limits leaves room for the operators, quotes and parentheses that follow
// the last word.
constexpr std::size_t kMaxTokens = 30;
// From this many tokens on only those that are not words are taken.
constexpr std::size_t kMaxTokensBeforeWord = 20;

constexpr bool IsOperator(QueryTokenType type) {
    return type == And || type == Or || type == Not;
}

// Smaller binds tighter. No operator takes an open parenthesis off the stack.
constexpr int GetPrecedence(QueryTokenType type) {
    switch (type) {
        case Not: return 1;
        case And: return 2;
        case Or: return 3;
        default: return 5;
    }
}

// Keeps a table of tokens that is always the beginning of a sound statement.
class CQueryParser {
public:
    CQueryParser(SearchArea area, QueryTokenType defaultOperator)
        : m_area(area), m_defaultOperator(defaultOperator) {}

    void AddToken(QueryTokenType type, std::string_view text);
    [[nodiscard]] QueryProgram ConvertToPostfix();

private:
    void AddPhraseToken(QueryTokenType type, std::string_view text);
    void AddOperator(QueryTokenType type);
    // `ifFull` tells why the word is dropped when the table has no room for it.
    void AddWord(std::string_view text, DroppedWords ifFull);
    // A typed word finds no room because of the words typed, unless a wildcard took more than one.
    [[nodiscard]] DroppedWords GetTypedCause() const {
        // Once a wildcard has taken several places, even a typed word that finds no room is put
        // down to the wildcards.
        return m_expanded ? DroppedWords::Matched : DroppedWords::Typed;
    }
    void AddWildcard(std::string_view pattern);
    void OpenGroup();
    void CloseGroup();
    void InsertOperator(QueryTokenType type);
    void DropLastOperator();
    bool Store(QueryTokenType type);

    [[nodiscard]] bool LastIs(QueryTokenType type) const {
        return !m_tokens.empty() && m_tokens.back().type == type;
    }
    [[nodiscard]] bool EndsInOperand() const {
        return LastIs(Word) || LastIs(Quote) || LastIs(CloseParenthesis);
    }

    SearchArea m_area;
    QueryTokenType m_defaultOperator;
    std::vector<QueryToken> m_tokens;
    bool m_bInPhrase = false;
    // Counts the groups that CloseGroup still has to end.
    int m_nParenDepth = 0;
    // Reach of the next word stored. It grows only between quotes, and storing a word sets it back
    // to 1.
    unsigned m_nextReach = 1;
    DroppedWords m_droppedWords = DroppedWords::None;
    bool m_expanded = false;
    StrayNot m_strayNot = StrayNot::None;
};

void CQueryParser::AddToken(QueryTokenType type, std::string_view text) {
    if (m_bInPhrase) {
        AddPhraseToken(type, text);
    } else if (IsOperator(type)) {
        AddOperator(type);
    } else if (type == CloseParenthesis) {
        CloseGroup();
    } else {
        // Does nothing unless an operand comes right before, so a typed operator is not doubled,
        // and none goes in at the start or behind an open parenthesis.
        InsertOperator(m_defaultOperator);
        if (type == OpenParenthesis)
            OpenGroup();
        else if (type == Quote)
            m_bInPhrase = Store(Quote);
        else if (text.find('*') != std::string_view::npos)
            AddWildcard(text);
        else
            AddWord(text, GetTypedCause());
    }
}

void CQueryParser::AddPhraseToken(QueryTokenType type, std::string_view text) {
    if (IsOperator(type)) {
        // Between quotes "a and b" stores just a and b, with a reach of 2 for b.
        ++m_nextReach;
    } else if (type == Word) {
        AddWord(text, GetTypedCause());
    } else if (type == Quote) {
        Store(Quote);
        m_bInPhrase = false;
        // An operator right before the closing quote must not lengthen the reach of a word outside
        // the phrase.
        m_nextReach = 1;
    }
}

void CQueryParser::AddOperator(QueryTokenType type) {
    // In "a and not b" the AND gives way, which leaves a as the operand before NOT. After OR
    // nothing is dropped, so "a or not b" counts as a stray NOT.
    if (type == Not && LastIs(And))
        DropLastOperator();
    // Has to look at the table before InsertOperator, which leaves a stray NOT out without a
    // trace.
    if (type == Not && !EndsInOperand() && m_strayNot == StrayNot::None)
        m_strayNot = LastIs(Or)    ? StrayNot::AfterOr
                     : LastIs(Not) ? StrayNot::AfterNot
                                   : StrayNot::AtStart;
    InsertOperator(type);
}

void CQueryParser::AddWord(std::string_view text, DroppedWords ifFull) {
    // The first word dropped settles the cause, and later ones do not change it.
    if (m_tokens.size() < kMaxTokensBeforeWord)
        m_tokens.push_back({Word, std::string(text), std::exchange(m_nextReach, 1)});
    else if (m_droppedWords == DroppedWords::None)
        m_droppedWords = ifFull;
}

void CQueryParser::AddWildcard(std::string_view pattern) {
    const WildcardExpansion expansion = ExpandWildcard(m_area, pattern);
    // As a word, a pattern that matches nothing occurs nowhere and has a row that says so.
    if (expansion.entries.empty() || m_tokens.size() >= kMaxTokensBeforeWord) {
        AddWord(pattern, GetTypedCause());
        return;
    }
    // A pattern with a single entry takes the place of one word, so it does not shift the blame to
    // the wildcards.
    m_expanded = m_expanded || expansion.entries.size() > 1;
    OpenGroup();
    for (const std::string& entry : expansion.entries) {
        // Before the first entry this adds nothing, as the open parenthesis is no operand: cat and
        // car become ( cat or car ). If the words run out of room, the OR left at the end is
        // removed by CloseGroup.
        InsertOperator(Or);
        AddWord(entry, DroppedWords::Matched);
    }
    CloseGroup();
    // Entries that the expansion left out are lost words as well, even if all the others found
    // room.
    if (!expansion.complete && m_droppedWords == DroppedWords::None)
        m_droppedWords = DroppedWords::Matched;
}

void CQueryParser::OpenGroup() {
    if (Store(OpenParenthesis))
        ++m_nParenDepth;
}

void CQueryParser::CloseGroup() {
    if (m_nParenDepth == 0)
        return;
    --m_nParenDepth;
    // Makes "(a or)" into "(a)", so that no operator lacks its right operand.
    DropLastOperator();
    if (!LastIs(OpenParenthesis)) {
        Store(CloseParenthesis);
        return;
    }
    // An empty group is no operand for the operator before it.
    m_tokens.pop_back();
    // For "a and ()" both the parenthesis and the AND go, and the table ends in a again.
    DropLastOperator();
}

void CQueryParser::InsertOperator(QueryTokenType type) {
    if (EndsInOperand())
        Store(type);
}

void CQueryParser::DropLastOperator() {
    if (!m_tokens.empty() && IsOperator(m_tokens.back().type))
        m_tokens.pop_back();
}

bool CQueryParser::Store(QueryTokenType type) {
    if (m_tokens.size() == kMaxTokens)
        return false;
    m_tokens.push_back({type});
    return true;
}

QueryProgram CQueryParser::ConvertToPostfix() {
    // The phrase goes first, since between quotes a closing parenthesis would be ignored. The last
    // operator goes at the end, once the groups are closed and nothing can follow it.
    if (m_bInPhrase)
        AddToken(Quote, {});
    while (m_nParenDepth > 0)
        CloseGroup();
    DropLastOperator();

    QueryProgram program{.droppedWords = m_droppedWords, .strayNot = m_strayNot};
    std::vector<QueryTokenType> stack;
    // Moves operators that bind at least as tightly as `weakest` to the program. Equal ones go
    // too, so operators of one kind apply from left to right. For "a or b and c" the OR waits
    // below the AND, which gives a b c AND OR.
    const auto unstackUpTo = [&](QueryTokenType weakest) {
        for (; !stack.empty() && GetPrecedence(stack.back()) <= GetPrecedence(weakest);
             stack.pop_back()) {
            if (IsOperator(stack.back()))
                program.postfix.push_back({stack.back()});
        }
    };
    bool inPhrase = false;
    for (QueryToken& token : m_tokens) {
        if (token.type == Word || token.type == Quote) {
            // A phrase gets one step, made at its opening quote, and its words only raise that
            // step's count. An empty phrase keeps a count of 0.
            if (!inPhrase)
                program.postfix.push_back({token.type, program.words.size()});
            if (token.type == Quote) {
                inPhrase = !inPhrase;
            } else {
                ++program.postfix.back().wordCount;
                // The texts are moved out of the table, so a parser can be converted only once.
                program.words.push_back(std::move(token));
            }
        } else if (token.type == CloseParenthesis) {
            // Stops at the open parenthesis, which binds weaker than OR here, and the line below
            // then removes it.
            unstackUpTo(Or);
            stack.pop_back();
        } else {
            if (IsOperator(token.type))
                unstackUpTo(token.type);
            stack.push_back(token.type);
        }
    }
    // Groups are still open here when the table had no room for their ends.
    unstackUpTo(OpenParenthesis);
    return program;
}

}  // namespace

QueryProgram ParseQuery(std::span<const std::string> tokenTexts, SearchArea area,
                        QueryTokenType defaultOperator) {
    const std::size_t used = std::min(tokenTexts.size(), kMaxTokens);
    CQueryParser parser(area, defaultOperator);
    for (const std::string& text : tokenTexts.first(used))
        parser.AddToken(ClassifyToken(text), text);
    QueryProgram program = parser.ConvertToPostfix();
    // Tokens past the limit never reach the parser. They are only searched for words, so that
    // leaving out surplus operators or parentheses is not reported as lost words.
    const bool typedTooMany =
        std::ranges::any_of(tokenTexts.subspan(used),
                            [](const std::string& text) { return ClassifyToken(text) == Word; });
    // A cause that the parser found came earlier in the statement, so it stands.
    if (typedTooMany && program.droppedWords == DroppedWords::None)
        program.droppedWords = DroppedWords::Typed;
    return program;
}

}  // namespace vexo
