// The brace markup of source files: {B1}bold{B2}, {Z14} and so on.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

struct MarkupSource {
    std::string title;
    std::string body;
};

// Document text for `source`. A group that is no code is kept, braces and all.
[[nodiscard]] std::string ConvertBraceCodes(std::string_view source);

// The file's first line is the title, the rest the body. Failing to open the file is fatal.
[[nodiscard]] MarkupSource ReadMarkupSource(std::string_view path);

}  // namespace vexo
