#include "core/search/tokenizer.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr std::size_t kMaxWordLength = 199;
constexpr std::size_t kMaxNameLength = 60;

struct Symbol {
    QueryTokenType type;
    std::string_view text;
    std::string_view characters;  // each of them is typed for it
    std::string_view word;
};

constexpr Symbol kSymbols[] = {
    {QueryTokenType::OpenParenthesis, "(", "("}, {QueryTokenType::CloseParenthesis, ")", ")"},
    {QueryTokenType::And, "&", "&", "and"},      {QueryTokenType::Or, "|", "|/", "or"},
    {QueryTokenType::Not, "~", "~", "not"},      {QueryTokenType::Quote, "\"", "\"'"},
};

template <typename Predicate>
const Symbol* FindSymbol(Predicate matches) {
    const Symbol* symbol = std::ranges::find_if(kSymbols, matches);
    return symbol == std::end(kSymbols) ? nullptr : symbol;
}

const Symbol* FindOperatorWord(std::string_view word) {
    return FindSymbol([&](const Symbol& s) { return !word.empty() && EqualsNoCase(s.word, word); });
}

// Removes the leading characters that satisfy `belongs` from `text` and returns them.
template <typename Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate belongs) {
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(run.size());
    return run;
}

bool IsPatternCharacter(char c) {
    return IsWordCharacter(c) || c == '*';
}

bool IsNameStart(char c) {
    return IsWordStart(c) || c == '\'' || c == '-';
}

bool IsNameCharacter(char c) {
    return IsPatternCharacter(c) || c == '-';
}

// Takes a word from the front of `text`. An apostrophe belongs to it only between its letters or
// digits, as in "weaver's"; those that end it are left in `text`.
std::string_view TakeWord(std::string_view& text) {
    std::string_view word = TakeWhile(text, IsPatternCharacter);
    const std::size_t quotes = word.size() - (word.find_last_not_of('\'') + 1);
    word.remove_suffix(quotes);
    text = std::string_view(word.end(), text.end());
    return word;
}

// The symbol that the character is typed for, if any.
const Symbol* FindTypedSymbol(char c) {
    return FindSymbol(
        [&](const Symbol& s) { return s.characters.find(c) != std::string_view::npos; });
}

void AddWord(TokenizedStatement& tokens, std::string_view word) {
    tokens.words.emplace_back(word);
    tokens.tokenTexts.emplace_back(word);
}

void AddSymbol(TokenizedStatement& tokens, const Symbol* symbol) {
    if (symbol)
        tokens.tokenTexts.emplace_back(symbol->text);
}

TokenizedStatement TokenizeWords(std::string_view rest) {
    TokenizedStatement tokens;
    // The character that opened the phrase the statement is in, or none.
    char phraseQuote = '\0';
    while (!rest.empty()) {
        if (!IsWordStart(rest.front())) {
            const Symbol* symbol = FindTypedSymbol(rest.front());
            if (symbol && symbol->type == QueryTokenType::Quote)
                phraseQuote = phraseQuote ? '\0' : rest.front();
            AddSymbol(tokens, symbol);
            rest.remove_prefix(1);
            continue;
        }
        if (tokens.words.size() == kMaxStatementWords)
            break;
        const std::string_view word = TakeWord(rest);
        if (const Symbol* symbol = FindOperatorWord(word))
            AddSymbol(tokens, symbol);
        else
            AddWord(tokens, word.substr(0, kMaxWordLength));
        // Apostrophes after a word close a phrase that one opened. Elsewhere they end a plural's
        // possessive, as in "farmers' lung", which the index keeps without them too.
        if (!TakeWhile(rest, [](char c) { return c == '\''; }).empty() && phraseQuote == '\'') {
            AddSymbol(tokens, FindTypedSymbol('\''));
            phraseQuote = '\0';
        }
    }
    return tokens;
}

// Takes blanks and an operator word from the front of `text`, if that is how it starts.
const Symbol* TakeOperatorWord(std::string_view& text) {
    std::string_view rest = text;
    if (TakeWhile(rest, [](char c) { return c == ' '; }).empty())
        return nullptr;
    const Symbol* symbol = FindOperatorWord(TakeWhile(rest, IsNameCharacter));
    if (symbol)
        text = rest;
    return symbol;
}

// Takes a name and the operator word that ends it, if one does. The word "and" before "not" adds
// nothing to it.
std::pair<std::string, const Symbol*> TakeName(std::string_view& text) {
    std::string name;
    while (!text.empty() && (IsNameCharacter(text.front()) || text.front() == ' ')) {
        if (const Symbol* symbol = TakeOperatorWord(text)) {
            std::string_view rest = text;
            const Symbol* next = TakeOperatorWord(rest);
            if (symbol->type != QueryTokenType::And || !next || next->type != QueryTokenType::Not)
                return {name, symbol};
            text = rest;
            return {name, next};
        }
        name += text.front();
        text.remove_prefix(1);
    }
    return {name, nullptr};
}

// A surname alone stands for itself with any initials; initials stand for all that start so.
std::string MakeNamePattern(std::string_view name) {
    std::string pattern(TrimBlanks(name.substr(0, kMaxNameLength)));
    if (pattern.find('*') == std::string::npos)
        pattern += pattern.find(' ') == std::string::npos ? " *" : "*";
    return pattern;
}

// Takes an operator word from the front of `text`, where a name would start.
const Symbol* TakeLeadingOperator(std::string_view& text) {
    std::string_view rest = text;
    const Symbol* symbol = FindOperatorWord(TakeWhile(rest, IsNameCharacter));
    if (symbol)
        text = rest;
    return symbol;
}

TokenizedStatement TokenizeNames(std::string_view rest) {
    TokenizedStatement tokens;
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        if (const Symbol* symbol = TakeLeadingOperator(rest)) {
            AddSymbol(tokens, symbol);
        } else if (IsNameStart(rest.front())) {
            const auto [name, symbol] = TakeName(rest);
            AddWord(tokens, MakeNamePattern(name));
            if (tokens.words.size() == kMaxStatementWords)
                break;
            AddSymbol(tokens, symbol);
        }
        TakeWhile(rest, [](char c) { return IsBlank(c) || IsPunct(c); });
        if (rest.size() == before)
            rest.remove_prefix(1);
    }
    return tokens;
}

}  // namespace

std::string_view GetLastName(std::string_view statement) {
    std::string_view rest = TrimBlanks(statement);
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        if (TakeLeadingOperator(rest)) {
            // Not a name, so none is being typed if the statement ends here.
        } else if (IsNameStart(rest.front())) {
            const std::string_view start = rest;
            const auto [name, symbol] = TakeName(rest);
            if (rest.empty() && !symbol)
                return start.substr(0, name.size());
        }
        TakeWhile(rest, [](char c) { return IsBlank(c) || IsPunct(c); });
        if (rest.size() == before)
            rest.remove_prefix(1);
    }
    return {};
}

TokenizedStatement Tokenize(std::string_view statement, SearchArea area) {
    return area == SearchArea::Authors ? TokenizeNames(statement) : TokenizeWords(statement);
}

QueryTokenType ClassifyToken(std::string_view text) {
    const Symbol* symbol = FindSymbol([&](const Symbol& s) { return s.text == text; });
    return symbol ? symbol->type : QueryTokenType::Word;
}

bool IsWordStart(char c) {
    // The code page's last 64 characters are letters, but for the signs of multiplying and
    // dividing.
    constexpr std::string_view kOtherLetters = "\x8A\x8C\x8E\x9A\x9C\x9E\x9F";
    if (static_cast<unsigned char>(c) >= 0xC0)
        return c != '\xD7' && c != '\xF7';
    return IsLetter(c) || kOtherLetters.find(c) != std::string_view::npos;
}

bool IsWordCharacter(char c) {
    return IsWordStart(c) || IsDigit(c) || c == '\'';
}

}  // namespace vexo
