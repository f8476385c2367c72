/*
 * Converts between one-byte text and Unicode through a single 32-entry table, indexed in one
 * direction and searched in the other. Going to UTF-8, each byte is widened and then encoded in
 * one to three bytes. Coming back, TakeAnsi decodes one sequence and asks UnicodeToAnsi for its
 * byte; Utf8ToAnsi gives up at the first failure, while PathToAnsi notes it and goes on.
 */
#include "platform/code_page.h"

#include <bit>

namespace vexo {
namespace {

// The code page is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials =
    u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D"
    u"\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
    u"\u017E\u0178";

bool IsSpecial(char32_t c) {
    return c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size();
}

// Takes one character, or one malformed byte, off the front of a non-empty text.
std::optional<char> TakeAnsi(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return static_cast<char>(lead);
    if (length == 1 || length > 4)
        return std::nullopt;

    // E2 82 AC has a lead of three ones, so the mask 0x0F keeps 2; the other bytes make it 0x82
    // and then 0x20AC, which is byte 0x80.
    char32_t c = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts with it.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return UnicodeToAnsi(c);
}

}  // namespace

char16_t AnsiToUnicode(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : char16_t{byte};
}

std::optional<char> UnicodeToAnsi(char32_t c) {
    if (c <= 0xFF && !IsSpecial(c))
        return static_cast<char>(c);
    // The range is checked before the cast, which would otherwise fold U+120AC onto U+20AC.
    const std::size_t index =
        c <= 0xFFFF ? kSpecials.find(static_cast<char16_t>(c)) : std::u16string_view::npos;
    if (index == std::u16string_view::npos)
        return std::nullopt;
    return static_cast<char>(kFirstSpecial + index);
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string utf8;
    for (const char byte : ansi) {
        const char16_t c = AnsiToUnicode(byte);
        if (c < 0x80) {
            utf8 += byte;
            continue;
        }
        if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
        } else {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return utf8;
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    while (!utf8.empty()) {
        const std::optional<char> c = TakeAnsi(utf8);
        if (!c)
            return std::nullopt;
        ansi += *c;
    }
    return ansi;
}

std::string PathToAnsi(std::string_view path) {
    std::string ansi;
    while (!path.empty())
        ansi += TakeAnsi(path).value_or('?');
    return ansi;
}

}  // namespace vexo
