// Document text: ANSI bytes with inline codes. A byte that is part of no code is a character and
// fills one column. A text never holds a NUL; a code pair cut short by the end of the text ends
// there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// Far beyond any document. Laying a text out can take some fifty times its size.
constexpr std::size_t kLongestText = 1 << 20;

constexpr char TC_SECTION = 0x01;  // invisible mark, standing before each indexed word
constexpr std::string_view TC_BREAK = "\r\n";
constexpr char TC_LITERAL = 0x19;  // the next byte is a character, whatever its value
constexpr char TC_STYLE = 0x1C;    // the next byte is a style code or, if negative, a font height
constexpr char TC_PICTURE =
    0x1D;                       // at the start of a line: the next byte, '1' to '5', is a picture
constexpr char TC_KEEP = 0x1E;  // the next byte is a signed count of lines to keep on one page

// The guillemets around a term.
constexpr char kTermOpen = '\xAB';
constexpr char kTermClose = '\xBB';

// Style codes. Each toggles its flags, but for TS_RESET, which returns to g_defaultStyle.
constexpr char TS_FIXED = 0x01;
constexpr char TS_BOLD = 0x02;
constexpr char TS_ITALIC = 0x03;
constexpr char TS_SUPER = 0x04;
constexpr char TS_SUB = 0x05;
constexpr char TS_UNDERLINE = 0x06;
constexpr char TS_CENTER = 0x07;
constexpr char TS_HIT = 0x08;
constexpr char TS_LABEL = 0x0B;
constexpr char TS_NOBREAK = 0x0C;
constexpr char TS_DRUGMARK = 0x10;
constexpr char TS_SELECT = 0x11;
constexpr char TS_SYMZWP = 0x12;
constexpr char TS_SYMBOL = 0x13;
constexpr char TS_LINK = 0x14;  // a hidden target follows, ended by '|', then the visible text
constexpr char TS_LINKEND = 0x15;
constexpr char TS_RESET = 0x16;

// Style flags in the low half, a signed font height in the high half.
using StyleWord = std::uint32_t;

constexpr StyleWord SF_FIXED = 0x0001;
constexpr StyleWord SF_BOLD = 0x0002;
constexpr StyleWord SF_ITALIC = 0x0004;
constexpr StyleWord SF_SUPER = 0x0008;
constexpr StyleWord SF_SUB = 0x0010;
constexpr StyleWord SF_UNDERLINE = 0x0020;
constexpr StyleWord SF_HIT = 0x0040;
constexpr StyleWord SF_RED = 0x0080;
constexpr StyleWord SF_BLUE = 0x0100;
constexpr StyleWord SF_CENTER = 0x0200;
constexpr StyleWord SF_ARIAL = 0x0400;
constexpr StyleWord SF_DRUGMARK = 0x0800;
constexpr StyleWord SF_INVERSE = 0x1000;
constexpr StyleWord SF_SYMZWP = 0x4000;
constexpr StyleWord SF_SYMBOL = 0x8000;

// The flags of `style` with another font height.
constexpr StyleWord MakeStyle(StyleWord style, int fontHeight) {
    return (style & 0xFFFF) | (static_cast<StyleWord>(fontHeight) << 16);
}

constexpr int GetFontHeight(StyleWord style) {
    return static_cast<std::int16_t>(style >> 16);
}

// TC_STYLE and its code, to be joined to a text.
[[nodiscard]] inline std::string StyleCode(char code) {
    return {TC_STYLE, code};
}

// Applies one style code. Height codes, like unknown ones, change nothing.
[[nodiscard]] StyleWord ToggleStyleBit(char code, StyleWord style);

// Where a link's visible text starts, given the offset just behind its TS_LINK pair. A link
// that has lost its end stops at the next one, and does not hide the text in between.
[[nodiscard]] std::size_t SkipLinkTarget(std::string_view text, std::size_t targetStart);

// A title without its style, keep and section codes and without link targets. Symbol runs stay as
// they are and notes are filed under the result, so text meant for reading elsewhere goes through
// MarkupToPlainText instead.
[[nodiscard]] std::string StripMarkup(std::string_view text);

// Plain text as document text in which no byte acts as a code, nor a bar as a separator.
[[nodiscard]] std::string QuotePlainText(std::string_view text);

[[nodiscard]] std::string_view TrimTrailingPunct(std::string_view text);

}  // namespace vexo
