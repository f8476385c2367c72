/*
 * Spells out marked-up text as plain characters, with symbols written as words or short signs.
 * MarkupToPlainText keeps track of the style that the codes toggle and hands each character to
 * CPlainText, which spells it by that style and appends it. Codes, pictures and link targets leave
 * nothing behind.
 */
#include "core/text/plain_text.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/ascii.h"

namespace vexo {
namespace {

struct Spelling {
    char symbol;
    std::string_view text;
};

constexpr auto kSpecialSymbols = std::to_array<Spelling>({
    {' ', " "},     {'A', "2-"},     {'C', "3-"},   {'D', "3+"}, {'E', "4-"},
    {'F', "4+"},    {'I', "-"},      {'J', "->"},   {'K', "O"},  {'L', "*"},
    {'M', "<\xB7"}, {'N', "(male)"}, {'a', "A"},    {'c', "V"},  {'d', "Q"},
    {'f', "P"},     {'g', "R"},      {'h', "(pi)"}, {'j', "s"},  {'O', "(female)"},
});

constexpr auto kSymbolSigns = std::to_array<Spelling>({
    {'m', "\xB5"},
    {'\xA2', "'"},
    {'\xA3', "<="},
    {'\xA4', "/"},
    {'\xA5', "(infinity)"},
    {'\xAB', "<->"},
    {'\xAC', "<-"},
    {'\xAD', "(up arrow)"},
    {'\xAE', "->"},
    {'\xAF', "(down arrow)"},
    {'\xB0', "\xB0"},
    {'\xB1', "\xB1"},
    {'\xB2', "\""},
    {'\xB3', ">="},
    {'\xB4', "\xD7"},
    {'\xB5', "(varies as)"},
    {'\xB7', "\x95"},
    {'\xB8', "\xF7"},
    {'\xB9', "(not equal to)"},
    {'\xBA', "(triple bond)"},
    {'\xBB', "(approximately)"},
    {'\xBC', "..."},
    {'\xD6', "(square root)"},
    {'\xD7', "\xB7"},
    {'@', "(approximately)"},
    // The two letters whose capital position holds a variant of another letter.
    {'J', "(theta)"},
    {'V', "(sigma)"},
});

// The punctuation that the Symbol face has in its usual places.
constexpr std::string_view kSymbolPunctuation = " !#%&()*+,-./:;<=>?[]_{|}~";

// By the Latin letter in whose place each stands.
constexpr std::array<std::string_view, 26> kGreekLetters = {
    "alpha", "beta",  "chi",     "delta", "epsilon", "phi",     "gamma", "eta",   "iota",
    "phi",   "kappa", "lambda",  "mu",    "nu",      "omicron", "pi",    "theta", "rho",
    "sigma", "tau",   "upsilon", "pi",    "omega",   "xi",      "psi",   "zeta",
};

// An empty result means that the table lacks the symbol; no entry has an empty text, so the two
// cannot be confused.
std::string_view Spell(std::span<const Spelling> table, char symbol) {
    for (const Spelling& spelling : table) {
        if (spelling.symbol == symbol)
            return spelling.text;
    }
    return {};
}

std::string SpecialSymbolToText(char symbol) {
    return std::string(Spell(kSpecialSymbols, symbol));
}

std::string GreekSymbolToText(char symbol) {
    // The signs come before the letters, because 'm', 'J' and 'V' are letters too: from
    // kGreekLetters 'J' would come out as "(Phi)" instead of "(theta)".
    if (const std::string_view sign = Spell(kSymbolSigns, symbol); !sign.empty())
        return std::string(sign);
    if (IsDigit(symbol) || kSymbolPunctuation.find(symbol) != std::string_view::npos)
        return {symbol};
    if (!IsLetter(symbol))
        return {};
    // 'g' is at index 6 and gives "(gamma)", 'G' gives "(Gamma)". The IsLetter test has to come
    // first, since `at` throws beyond the 26 names.
    std::string name(kGreekLetters.at(ToLower(symbol) - 'a'));
    if (symbol == ToUpper(symbol))
        name.front() = ToUpper(name.front());
    return '(' + name + ')';
}

std::string CharacterToText(char c, StyleWord style) {
    // Tabs and line ends pass under every style, and must do so ahead of the next test, which
    // would drop them.
    if (c == '\t' || c == '\r' || c == '\n')
        return {c};
    // Without the cast, a signed char would make bytes from 0x80 up negative, and accented letters
    // would be lost as control characters.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7F')
        return {};
    if (style & SF_SYMBOL)
        return GreekSymbolToText(c);
    return style & SF_SYMZWP ? SpecialSymbolToText(c) : std::string{c};
}

// Gathers the characters, keeping an exponent apart from its number: 10^3 must not read 103.
class CPlainText {
public:
    void Append(char c, StyleWord style) {
        const std::string piece = CharacterToText(c, style);
        if (piece.empty())
            return;
        const bool raised = (style & SF_SUPER) != 0;
        // The exchange stands first so that it runs for each piece, whatever the other tests say.
        // Only the start of a raised run can get the sign: 10 with a raised -3 becomes 10^-3,
        // while Ca with a raised 2+ stays Ca2+, as no digit comes before it.
        if (!std::exchange(m_raised, raised) && raised && !m_text.empty() &&
            IsDigit(m_text.back()) && (IsDigit(piece.front()) || piece.front() == '-'))
            m_text += '^';
        m_text += piece;
    }

    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
    bool m_raised = false;
};

}  // namespace

std::string MarkupToPlainText(std::string_view text, StyleWord style) {
    CPlainText plain;
    // As the pane lays text out: a picture code stands only where a paragraph starts, and
    // anywhere else its bytes are characters.
    bool atParagraph = true;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // The flag is cleared by whatever comes first in the paragraph, even a style code, so a
        // picture code behind one is read as a character. The min covers a text that ends right
        // after the picture code.
        if (std::exchange(atParagraph, false) && rest.starts_with(TC_PICTURE)) {
            at += std::min<std::size_t>(2, rest.size());
            continue;
        }
        if (rest.starts_with(TC_BREAK)) {
            for (const char c : TC_BREAK)
                plain.Append(c, style);
            at += TC_BREAK.size();
            atParagraph = true;
            continue;
        }
        const char c = text[at++];
        if (c != TC_STYLE && c != TC_LITERAL && c != TC_KEEP) {
            plain.Append(c, style);
            continue;
        }
        // A code at the very end has no operand, so reading stops here instead of running past the
        // text.
        if (at == text.size())
            break;
        // The operand is taken for each of the three codes; behind TC_KEEP it is dropped, as
        // neither branch below uses it.
        const char operand = text[at++];
        if (c == TC_LITERAL) {
            // The pane draws a quoted tab or line end as a blank, within the line.
            plain.Append(IsBlank(operand) ? ' ' : operand, style);
        } else if (c == TC_STYLE) {
            // The new style holds from the next character on. A link's target follows its code and
            // is not text, so it is skipped or its digits would be written out.
            style = ToggleStyleBit(operand, style);
            if (operand == TS_LINK)
                at = SkipLinkTarget(text, at);
        }
    }
    return plain.Take();
}

}  // namespace vexo
