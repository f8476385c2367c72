/*
 * Reads a source file into lines that are trimmed, converted from UTF-8 to ANSI and split into
 * keyword and text. Callers then take arguments off the front of a line with TakeWord and
 * TakeNumber, and complaints about a line go through Fail, which adds its place. CTextJoiner puts
 * lines of text together into paragraphs.
 */
#include "mkdata/source_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/text_codes.h"
#include "mkdata/model.h"
#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/file.h"

namespace vexo::mkdata {
namespace {

// Characters that the code page lacks and a symbol face has.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kSymbols = {{
    {"α", "{G1}a{G2}"},
    {"β", "{G1}b{G2}"},
    {"γ", "{G1}g{G2}"},
    {"μ", "{G1}m{G2}"},
    {"≤", "{G1}£{G2}"},
    {"≥", "{G1}³{G2}"},
    {"→", "{G1}®{G2}"},
    {"♂", "{R1}N{R2}"},
    {"♀", "{R1}O{R2}"},
}};

// Must run before the conversion to ANSI, which would fail on these symbols; the runs are UTF-8 as
// well and convert with the rest.
std::string SpellSymbols(std::string text) {
    for (const auto& [symbol, run] : kSymbols) {
        for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at))
            text.replace(at, symbol.size(), run);
    }
    return text;
}

}  // namespace

void SourceLine::Fail(const std::string& reason) const {
    throw Error(place + ": " + AnsiToUtf8(reason));
}

std::string SourceLine::TakeWord() {
    std::string word = text.substr(0, text.find(' '));
    if (word.empty())
        Fail(keyword + " lacks an argument");
    text = std::string(TrimBlanks(std::string_view(text).substr(word.size())));
    return word;
}

int SourceLine::TakeNumber(int largest) {
    const std::string word = TakeWord();
    // Signs are ruled out by the digit check, and a number too large to parse becomes 0, which the
    // range check refuses.
    const int number = std::ranges::all_of(word, IsDigit) ? ParseNumber<int>(word).value_or(0) : 0;
    if (number < 1 || number > largest)
        Fail("'" + word + "' is no number from 1 to " + std::to_string(largest));
    return number;
}

std::vector<SourceLine> ReadSourceFile(const std::string& path) {
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file)
        throw Error("cannot read " + path);

    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string_view raw : Split(*file, '\n')) {
        SourceLine line{.place = path + ":" + std::to_string(++number)};
        if (raw.starts_with("//"))
            continue;
        const auto ansi = Utf8ToAnsi(SpellSymbols(std::string(TrimBlanks(raw))));
        if (!ansi)
            line.Fail("a character is neither in Windows-1252 nor a known symbol");
        line.text = *ansi;
        // A continuation is added to the line it continues, which keeps its own place, so errors
        // name the first of them.
        if (raw.starts_with("  ") && !lines.empty() && !line.text.empty()) {
            lines.back().text += " " + line.text;
            continue;
        }
        if (raw.starts_with('@') || raw.starts_with('#'))
            line.keyword = line.TakeWord();
        lines.push_back(std::move(line));
    }
    return lines;
}

void CTextJoiner::Append(std::string& text, std::string_view line) {
    // One break separates lines and two separate paragraphs, however many empty lines stand
    // between: "a", "", "", "b" gives a, two breaks, b.
    const bool afterEmptyLine = std::exchange(m_afterEmptyLine, line.empty());
    if (!line.empty() && !text.empty())
        text.append(TC_BREAK).append(afterEmptyLine ? TC_BREAK : "");
    text += line;
}

}  // namespace vexo::mkdata
