// Windows-1252 ("ANSI"), the character set of every text in the engines and in the files. Paths
// alone stay in the host's UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// The five bytes that the code page leaves undefined map to the control characters of that value.
[[nodiscard]] char16_t AnsiToUnicode(char c);
[[nodiscard]] std::optional<char> UnicodeToAnsi(char32_t c);

[[nodiscard]] std::string AnsiToUtf8(std::string_view ansi);

// Nullopt when the text is no UTF-8 or holds a character that the code page lacks.
[[nodiscard]] std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// For showing a path in a message: what does not fit the code page becomes '?'.
[[nodiscard]] std::string PathToAnsi(std::string_view path);

}  // namespace vexo
