/*
 * Reads, removes and adds the one-byte codes mixed into document text. Style codes flip flags by
 * exclusive or, so the code that turns a flag on also turns it off again. Stripping steps over a
 * code and its argument byte together; a pair cut short leaves the offset past the end, where the
 * loop stops.
 */
#include "core/base/text_codes.h"

#include <algorithm>

#include "core/base/settings.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

StyleWord FlagsToggledBy(char code) {
    switch (code) {
        case TS_FIXED: return SF_FIXED;
        case TS_BOLD: return SF_BOLD;
        case TS_ITALIC: return SF_ITALIC;
        case TS_SUPER: return SF_SUPER;
        case TS_SUB: return SF_SUB;
        case TS_UNDERLINE: return SF_UNDERLINE;
        case TS_CENTER: return SF_CENTER;
        case TS_HIT: return SF_HIT;
        case TS_LABEL: return SF_RED;
        case TS_NOBREAK: return SF_BLUE;
        case TS_DRUGMARK: return SF_DRUGMARK;
        case TS_SELECT: return SF_INVERSE;
        case TS_SYMZWP: return SF_SYMZWP;
        case TS_SYMBOL: return SF_SYMBOL;
        case TS_LINK:
        case TS_LINKEND: return SF_BLUE | SF_UNDERLINE;
        default: return 0;
    }
}

std::size_t SkipPastBar(std::string_view text, std::size_t at) {
    const std::size_t bar = text.find('|', at);
    return bar == std::string_view::npos ? text.size() : bar + 1;
}

bool IsLinkCode(std::string_view text) {
    return text.size() >= 2 && text[0] == TC_STYLE && (text[1] == TS_LINK || text[1] == TS_LINKEND);
}

}  // namespace

// An unknown code yields no flags and so changes nothing. The flags lie in the low half, so
// toggling keeps the font height: TS_BOLD turns 0x0402 into 0x0400.
StyleWord ToggleStyleBit(char code, StyleWord style) {
    return code == TS_RESET ? g_defaultStyle : style ^ FlagsToggledBy(code);
}

// Each bar before the next link code moves the start, so the last one counts: "a|b|Text" with a
// start of 0 gives 4.
std::size_t SkipLinkTarget(std::string_view text, std::size_t targetStart) {
    std::size_t visibleStart = std::min(targetStart, text.size());
    for (std::size_t at = visibleStart; at < text.size() && !IsLinkCode(text.substr(at)); ++at) {
        if (text[at] == '|')
            visibleStart = at + 1;
    }
    return visibleStart;
}

std::string StripMarkup(std::string_view text) {
    std::string stripped;
    stripped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        switch (text[at]) {
            case TC_STYLE:
                if (at + 1 < text.size() && text[at + 1] == TS_LINK)
                    at = SkipPastBar(text, SkipPastBar(text, at + 2));
                else
                    at += 2;
                break;
            case TC_KEEP: at += 2; break;
            case TC_SECTION: ++at; break;
            case TC_LITERAL:
                // The prefix stays, because the result is still document text and the byte must
                // not become a code.
                stripped += text.substr(at, 2);
                at += 2;
                break;
            default: stripped += text[at++];
        }
    }
    return stripped;
}

std::string QuotePlainText(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        // Where char is signed, 0xAB would be negative without the cast and count as a control
        // byte.
        if (c == '|' || (static_cast<unsigned char>(c) < ' ' && !IsBlank(c)))
            quoted += TC_LITERAL;
        quoted += c;
    }
    return quoted;
}

// The result is a view into the caller's bytes, empty if they are all punctuation.
std::string_view TrimTrailingPunct(std::string_view text) {
    while (!text.empty() && IsPunct(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace vexo
