// Character classes and comparisons that do not depend on the locale. Bytes above 0x7F belong to
// no class and have no other case.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsAlnum(char c) {
    return IsLetter(c) || IsDigit(c);
}
constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsPunct(char c) {
    return c > ' ' && c <= '~' && !IsAlnum(c);
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);

// Negative, zero or positive. Letters compare as lower case, bytes as unsigned.
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool EqualsNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool StartsWithNoCase(std::string_view text, std::string_view prefix);

[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

// The pieces between separators, empty ones included; never fewer than one.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

// The number that `text` opens with, after any blanks; nullopt when there is none or it does not
// fit the type.
template <std::integral T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    text = TrimBlanks(text);
    T value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec != std::errc{})
        return std::nullopt;
    return value;
}

// With leading zeros, if it takes them to fill `width`.
[[nodiscard]] std::string ToDecimal(std::size_t value, std::size_t width);

// Lower case, without leading zeros.
[[nodiscard]] std::string ToHex(std::uint32_t value);

}  // namespace vexo
