/*
 * Compares, trims, splits and formats text on top of the header's single-character functions.
 * EqualsNoCase and StartsWithNoCase both rest on CompareNoCase. TrimBlanks and Split return views
 * into the caller's text, which must outlive them.
 */
#include "platform/ascii.h"

#include <algorithm>

namespace vexo {

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = ToLower(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = ToUpper(c);
    return result;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            static_cast<unsigned char>(ToLower(a[i])) - static_cast<unsigned char>(ToLower(b[i]));
        if (difference != 0)
            return difference;
    }
    // With a common part that is equal, the shorter text sorts first: "ab" against "abc" gives 0 -
    // 1 = -1.
    return static_cast<int>(a.size() > common) - static_cast<int>(b.size() > common);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, which then fails on its size.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // Must come before the next step: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ToDecimal(std::size_t value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // The min keeps the subtraction from wrapping: 7 at width 3 gives "007", 1234 at width 2 stays
    // "1234".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string ToHex(std::uint32_t value) {
    // Eight digits hold any 32-bit value, so to_chars cannot run out of room; 255 fills two and
    // the rest is cut off.
    std::string digits(2 * sizeof value, '\0');
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    digits.resize(static_cast<std::size_t>(end - digits.data()));
    return digits;
}

}  // namespace vexo
