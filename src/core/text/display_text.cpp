/*
 * Turns the bytes of one run of text into the Unicode signs to draw. Blanks and control bytes are
 * settled first; only then does the style choose between the two symbol tables and the ANSI
 * reading. Nothing is kept between calls, so the caller passes the style of each run.
 */
#include "core/text/display_text.h"

#include "platform/ascii.h"
#include "platform/code_page.h"

namespace vexo {
namespace {

constexpr std::u16string_view kNoSign = u"□";
// Becomes a plain hyphen in the body face alone: under SF_SYMBOL the same byte is an up arrow, and
// the style is tested first.
constexpr char16_t kSoftHyphen = 0xAD;

// The Symbol face, sixteen bytes to a row.
constexpr unsigned char kLowSymbolsStart = 0x20;
constexpr std::u16string_view kLowSymbols =
    u" !∀#∃%&∋()∗+,−./"
    u"0123456789:;<=>?"
    u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟ"
    u"ΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    u"‾αβχδεφγηιϕκλμνο"
    u"πθρστυϖωξψζ{|}∼";
constexpr unsigned char kHighSymbolsStart = 0xA0;
constexpr std::u16string_view kHighSymbols =
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"
    u"°±″≥×∝∂•÷≠≡≈…│─↵"
    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
    u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"
    u"□⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭";
// Signs are found by their offset, so one missing or added would shift all behind it. The tables
// cover 0x20 to 0x7E and 0xA0 to 0xFE.
static_assert(kLowSymbols.size() == 95 && kHighSymbols.size() == 95);

std::u16string_view GetSymbolSign(unsigned char byte) {
    const bool high = byte >= kHighSymbolsStart;
    const std::u16string_view signs = high ? kHighSymbols : kLowSymbols;
    // Byte 0x61 gives 65, the alpha. A byte below 0x20 wraps to a huge index, so it gets the box
    // like those past a table's end.
    const std::size_t index = byte - (high ? kHighSymbolsStart : kLowSymbolsStart);
    return index < signs.size() ? signs.substr(index, 1) : kNoSign;
}

std::u16string_view GetSpecialSign(char byte) {
    switch (byte) {
        case 'A': return u"²⁻";
        case 'C': return u"³⁻";
        case 'D': return u"³⁺";
        case 'E': return u"⁴⁻";
        case 'F': return u"⁴⁺";
        case 'I': return u"-";
        case 'J': return u"→";
        case 'K': return u"O";
        case 'L': return u"*";
        case 'M': return u"<·";
        case 'N': return u"♂";
        case 'O': return u"♀";
        case 'a': return u"A";
        case 'c': return u"V";
        case 'd': return u"Q";
        case 'f': return u"P";
        case 'g': return u"R";
        case 'h': return u"π";
        case 'j': return u"s";
        default: return kNoSign;
    }
}

bool IsControl(char16_t c) {
    return c < u' ' || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::u16string ToDisplayText(std::string_view characters, StyleWord style) {
    std::u16string shown;
    shown.reserve(characters.size());
    for (const char byte : characters) {
        const char16_t ansi = AnsiToUnicode(byte);
        if (IsBlank(byte))
            shown += u' ';
        else if (IsControl(ansi))
            continue;
        else if (style & SF_SYMBOL)
            shown += GetSymbolSign(static_cast<unsigned char>(byte));
        else if (style & SF_SYMZWP)
            shown += GetSpecialSign(byte);
        else
            shown += ansi == kSoftHyphen ? u'-' : ansi;
    }
    return shown;
}

}  // namespace vexo
