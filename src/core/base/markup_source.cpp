/*
 * Reads a source file into a title and a body, and replaces the brace groups of the body with
 * style codes. ConvertBraceCodes cuts the text into groups and the plain runs between them, and
 * ConvertGroup translates one group at a time. The title keeps its braces as they are.
 */
#include "core/base/markup_source.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/buffered_file.h"
#include "core/base/text_codes.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// {X1} opens and {X2} closes, but both are the same toggle.
constexpr std::array<std::pair<char, char>, 9> kToggles = {{
    {'B', TS_BOLD},
    {'S', TS_SUB},
    {'P', TS_SUPER},
    {'I', TS_ITALIC},
    {'F', TS_FIXED},
    {'U', TS_UNDERLINE},
    {'R', TS_SYMZWP},
    {'G', TS_SYMBOL},
    {'C', TS_CENTER},
}};

std::string HeightCode(std::string_view number) {
    if (number.starts_with('+'))
        number.remove_prefix(1);
    // {Z14} arrives as "14}" and is to give the code -14. Without a readable number the value is 0
    // and the group disappears.
    const auto code = static_cast<char>(-ParseNumber<std::int16_t>(number).value_or(0));
    // A zero would end the text.
    return code == 0 ? std::string() : StyleCode(code);
}

std::string ConvertGroup(std::string_view group) {
    if (group == "{H1}")
        return StyleCode(TS_LINK);
    if (group == "{H2}")
        return StyleCode(TS_LINKEND);
    if (group.starts_with("{Z"))
        return HeightCode(group.substr(2));
    if (group.size() == 4 && (group.ends_with("1}") || group.ends_with("2}"))) {
        for (const auto& [letter, code] : kToggles) {
            if (group[1] == letter)
                return StyleCode(code);
        }
    }
    return std::string(group);
}

}  // namespace

std::string ConvertBraceCodes(std::string_view source) {
    std::string text;
    while (!source.empty()) {
        const bool isGroup = source.starts_with('{');
        // A brace that is never closed makes the rest of the text one group. "a{B1}b" is cut into
        // "a", "{B1}" and "b"; each cut is at least one character long, so the loop ends.
        const std::size_t end = isGroup ? std::min(source.find('}'), source.size() - 1) + 1
                                        : std::min(source.find('{'), source.size());
        text += isGroup ? ConvertGroup(source.substr(0, end)) : source.substr(0, end);
        source.remove_prefix(end);
    }
    return text;
}

MarkupSource ReadMarkupSource(std::string_view path) {
    CBufferedFile file(path, OpenMode::Read);
    const std::string bytes = file.ReadBlock(kLongestText);

    // The length is given because a plain literal would stop at the NUL and search for the line
    // feed alone.
    const std::size_t titleEnd =
        std::min(bytes.find_first_of(std::string_view("\n\0", 2)), bytes.size());
    MarkupSource source{.title = bytes.substr(0, titleEnd)};
    std::ranges::replace(source.title, '\r', ' ');
    if (titleEnd < bytes.size())
        source.body = ConvertBraceCodes(UpToNul(std::string_view(bytes).substr(titleEnd + 1)));
    return source;
}

}  // namespace vexo
