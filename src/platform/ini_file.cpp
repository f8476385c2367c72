/*
 * Treats an ini file as a list of lines, read anew on each call and searched by FindKey. Writing
 * edits the list through SetKey, then passes the whole text to ReplaceFile, so all settings of one
 * call arrive together or not at all. Every line is written with CRLF, whatever it ended with
 * before.
 */
#include "platform/ini_file.h"

#include <vector>

#include "platform/ascii.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

// Every call holds all the lines, which can take some fifty times the size of the file.
constexpr std::uint64_t kLongestIniFile = 1 << 20;

// A missing file has no lines; an unreadable one gives nullopt.
std::optional<Lines> ReadLines(std::string_view path) {
    const std::optional<std::string> hostPath = ResolvePath(path);
    if (!hostPath)
        return Lines{};
    const std::optional<std::string> text = ReadWholeFile(*hostPath, kLongestIniFile);
    if (!text)
        return std::nullopt;

    Lines lines;
    for (const std::string_view line : Split(*text, '\n'))
        lines.emplace_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
    // The piece after a final line break is no line; kept, it would add a blank line at each
    // rewrite.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

struct Place {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> lastSectionLine;  // the last one that is not empty
};

// Stops at the first match, so of duplicate keys the first one counts. A section that occurs twice
// is searched in both places.
Place FindKey(const Lines& lines, std::string_view section, std::string_view key) {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size() && !place.keyLine; ++i) {
        const std::string_view line = TrimBlanks(lines[i]);
        const std::size_t equals = line.find('=');
        // When ']' is missing, the length is huge and the name runs to the end of the line.
        if (line.starts_with('['))
            inSection = EqualsNoCase(TrimBlanks(line.substr(1, line.find(']') - 1)), section);
        else if (inSection && equals != std::string_view::npos &&
                 EqualsNoCase(TrimBlanks(line.substr(0, equals)), key))
            place.keyLine = i;
        // The header itself counts, so a section without keys still has a place to insert at.
        if (inSection && !line.empty())
            place.lastSectionLine = i;
    }
    return place;
}

void SetKey(Lines& lines, std::string_view section, const IniSetting& setting) {
    std::string line = std::string(setting.key) + '=' + setting.value;
    const Place place = FindKey(lines, section, setting.key);
    if (place.keyLine) {
        lines[*place.keyLine] = std::move(line);
    } else if (place.lastSectionLine) {
        lines.insert(lines.begin() + *place.lastSectionLine + 1, std::move(line));
    } else {
        lines.push_back(std::string("[").append(section).append("]"));
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::optional<std::string> ReadIniString(std::string_view path, std::string_view section,
                                         std::string_view key) {
    const Lines lines = ReadLines(path).value_or(Lines{});
    const Place place = FindKey(lines, section, key);
    if (!place.keyLine)
        return std::nullopt;
    const std::string_view line = lines[*place.keyLine];
    std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
    // A lone quote both starts and ends the value; the size check keeps it as it is.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool WriteIniStrings(std::string_view path, std::string_view section,
                     std::span<const IniSetting> settings) {
    std::optional<Lines> lines = ReadLines(path);
    // Taking an unreadable file for an empty one, as ReadIniString does, would here wipe out its
    // lines.
    if (!lines)
        return false;
    for (const IniSetting& setting : settings)
        SetKey(*lines, section, setting);

    std::string text;
    for (const std::string& line : *lines)
        text.append(line).append("\r\n");
    return ReplaceFile(ResolveNewPath(path), text);
}

}  // namespace vexo
