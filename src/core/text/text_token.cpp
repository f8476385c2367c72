/*
 * Splits document text into tokens and folds style tokens into a style, so that a caller can step
 * from `next` to `next` and carry the style along.
 */
#include "core/text/text_token.h"

namespace vexo {

TextToken ReadToken(std::string_view text, std::size_t at) {
    using enum TextToken::Kind;
    const TextToken end{End, 0, text.size()};
    if (at >= text.size())
        return end;
    const char first = text[at];
    if (first == TC_SECTION)
        return {Section, first, at + 1};
    if (first != TC_STYLE && first != TC_LITERAL && first != TC_KEEP)
        return {Character, first, at + 1};
    // A code byte with nothing after it ends the text.
    if (at + 1 == text.size())
        return end;
    const char second = text[at + 1];
    if (first == TC_STYLE)
        return {Style, second, second == TS_LINK ? SkipLinkTarget(text, at + 2) : at + 2};
    return {first == TC_LITERAL ? Literal : Keep, second, at + 2};
}

StyleWord ApplyToken(const TextToken& token, StyleWord style, bool printing) {
    if (token.kind != TextToken::Kind::Style)
        return style;
    // Read as signed, a byte of 0xF2 is a height of -14.
    const auto height = static_cast<std::int8_t>(token.value);
    return height < 0 && printing ? MakeStyle(style, height) : ToggleStyleBit(token.value, style);
}

}  // namespace vexo
