// Little-endian fields in blocks of bytes. Throughout the program a block of bytes is a
// std::string, viewed through std::string_view.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Any offset is safe to pass: a field not wholly inside the block yields nullopt.
template <std::unsigned_integral T>
[[nodiscard]] constexpr std::optional<T> ReadLittleEndian(std::string_view bytes,
                                                          std::size_t offset) {
    // Subtract, because a damaged offset plus the field size could wrap around.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return std::nullopt;
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(T{static_cast<unsigned char>(bytes[offset + i])} << (8 * i));
    return value;
}

// The width is always named by the caller, never deduced from the value.
template <std::unsigned_integral T>
void AppendLittleEndian(std::string& bytes, std::type_identity_t<T> value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// What stands before the first NUL, or everything when there is none.
[[nodiscard]] constexpr std::string_view UpToNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace vexo
