// The lines of a source file; sample/README.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo::mkdata {

struct SourceLine {
    // Throws Error, naming the file and the line.
    [[noreturn]] void Fail(const std::string& reason) const;

    // Removes the first word from the text. There must be one.
    [[nodiscard]] std::string TakeWord();
    [[nodiscard]] int TakeNumber(int largest);

    // "file:line"
    std::string place;
    // "@word" or a run of '#'; empty for a line of text.
    std::string keyword;
    // ANSI, in brace markup.
    std::string text;
};

// Joins continued lines and leaves out comments.
[[nodiscard]] std::vector<SourceLine> ReadSourceFile(const std::string& path);

// Gathers lines into a text, dropping empty ones at its start and its end.
class CTextJoiner {
public:
    void Append(std::string& text, std::string_view line);

private:
    bool m_afterEmptyLine = false;
};

}  // namespace vexo::mkdata
