#include "core/notes/file_name.h"

#include "core/text/plain_text.h"

namespace vexo {
namespace {

// Enough to tell one file from another, well within what a file system allows in any encoding.
constexpr std::size_t kMaxFileNameLength = 80;
constexpr std::string_view kSeparators = "/\\";
// The wildcards that the file dialog takes for a pattern, and what other systems refuse in a
// name, for files that travel.
constexpr std::string_view kUnsuitableInNames = ":*?\"<>|[]";

char MakeSuitable(char c) {
    if (kSeparators.find(c) != std::string_view::npos)
        return '-';
    const bool unsuitable = static_cast<unsigned char>(c) < ' ' || c == '\x7F' ||
                            kUnsuitableInNames.find(c) != std::string_view::npos;
    return unsuitable ? ' ' : c;
}

}  // namespace

std::string ProposeFileName(std::string_view markup) {
    std::string name;
    for (const char c : MarkupToPlainText(markup)) {
        if (c == '\n' && !name.empty())
            break;
        const char suitable = MakeSuitable(c);
        const bool skipped =
            suitable == ' ' ? name.empty() || name.back() == ' ' : suitable == '.' && name.empty();
        if (!skipped)
            name += suitable;
        if (name.size() == kMaxFileNameLength)
            break;
    }
    while (name.ends_with(' '))
        name.pop_back();
    return name;
}

}  // namespace vexo
