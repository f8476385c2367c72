/*
 * Reads a row's text byte by byte up to the first TAB or bar and copies what may be shown, taking
 * two-byte codes as pairs. The plain form is made from that result by stripping the styles.
 */
#include "ui/widgets/row_text.h"

#include "core/base/text_codes.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

constexpr char kDelete = 0x7F;

bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as controls without
    // the cast.
    return static_cast<unsigned char>(c) < ' ' || c == kDelete;
}

}  // namespace

std::string GetVisibleRowText(std::string_view text) {
    std::string visible;
    // The end marks are looked for between codes, not in operands, so a bar behind TC_LITERAL is
    // shown as text.
    for (std::size_t at = 0; at < text.size() && text[at] != '\t' && text[at] != '|';) {
        const char c = text[at++];
        if (c != TC_STYLE && c != TC_LITERAL && c != TC_KEEP && c != TC_PICTURE) {
            if (!IsControl(c))
                visible += c;
            else if (c == '\n')
                visible += ' ';
            continue;
        }
        // A code cut off before its operand is dropped.
        if (at == text.size())
            break;
        const char operand = text[at++];
        if (c == TC_LITERAL && !IsControl(operand))
            visible += operand;
        else if (c == TC_STYLE && operand == TS_LINK)
            at = SkipLinkTarget(text, at);
        else if (c == TC_STYLE && IsControl(operand) && operand != TS_LINKEND)
            visible += StyleCode(operand);
    }
    return visible;
}

QString GetPlainRowText(std::string_view text) {
    return ToQString(StripMarkup(GetVisibleRowText(text)));
}

}  // namespace vexo
