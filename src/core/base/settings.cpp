/*
 * Keeps the colors and the font size in the user's INI file, and the data location in the main
 * one. LoadDisplayPreferences fills the shared color, size and style variables and writes defaults
 * for entries that have none. The color setters change a variable and its entry together, but
 * StoreFontSize writes only the entry. All writing goes through WriteOrTell.
 */
#include "core/base/settings.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/base/errors.h"
#include "core/base/locator.h"
#include "platform/ascii.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr std::string_view kPreferencesSection = "PREFERENCES";
constexpr std::string_view kFontSizeKey = "fontsize";
constexpr std::string_view kDataSection = "DATA";
constexpr std::string_view kDataLocationKey = "datapath";
constexpr Color kColorMask = kWhite;

// What a height code can carry; text of any other size could not be read anyway.
constexpr int kMaxFontHeight = 127;

// Ties an INI key to the variable it sets; the table is constant, but the colors it points to are
// not.
struct ColorPreference {
    std::string_view key;
    Color* value;
    Color byDefault;
};

// In the order of ColorRole.
constexpr std::array<ColorPreference, 4> kColorPreferences = {{
    {"ctcolor", &g_textColor, kDefaultTextColor},
    {"dicolor", &g_drugHighlightColor, kDefaultDrugHighlightColor},
    {"shcolor", &g_searchHighlightColor, kDefaultSearchHighlightColor},
    {"bkcolor", &g_backColor, kDefaultBackColor},
}};

void WriteOrTell(std::string_view file, std::string_view section,
                 std::span<const IniSetting> settings) {
    // A failed write is told and the program goes on; ReportErrorCode would end it for this code.
    // An empty list leaves the file untouched.
    if (!settings.empty() && !WriteIniStrings(file, section, settings))
        GetPrompter().Tell(GetErrorMessage(ERR_FILE_WRITE, file));
}

std::uint32_t ReadHexPreference(std::string_view key, std::uint32_t byDefault,
                                std::vector<IniSetting>& missing) {
    // A missing entry and an empty one both get the default and are queued for writing. Text that
    // is no hex number also gives the default but stays in the file.
    const std::string text = ReadPreference(key).value_or("");
    if (!text.empty())
        return ParseNumber<std::uint32_t>(text, 16).value_or(byDefault);
    missing.push_back({key, ToHex(byDefault)});
    return byDefault;
}

}  // namespace

void LoadDisplayPreferences() {
    std::vector<IniSetting> missing;
    for (const auto& [key, value, byDefault] : kColorPreferences)
        *value = ReadHexPreference(key, byDefault, missing) & kColorMask;

    constexpr auto kDefault = static_cast<std::uint32_t>(kDefaultFontSize);
    // A negative size is kept as its 32-bit pattern: -13 is stored as hex fffffff3 and the cast
    // brings -13 back.
    g_fontSize = static_cast<int>(ReadHexPreference(kFontSizeKey, kDefault, missing));
    if (g_fontSize == 0 || g_fontSize < -kMaxFontHeight || g_fontSize > kMaxFontHeight)
        g_fontSize = kDefaultFontSize;
    g_defaultStyle = MakeStyle(SF_ARIAL, g_fontSize);

    WriteOrTell(g_strUserIni, kPreferencesSection, missing);
}

void SetColor(ColorRole role, Color color) {
    // The role is the index into the table; at() throws for one outside it. The new color stays in
    // use even when writing it fails.
    const ColorPreference& preference = kColorPreferences.at(static_cast<std::size_t>(role));
    *preference.value = color;
    WritePreferences({{preference.key, ToHex(color)}});
}

void SetDefaultColors() {
    std::vector<IniSetting> settings;
    for (const ColorPreference& preference : kColorPreferences) {
        *preference.value = preference.byDefault;
        settings.push_back({preference.key, ToHex(preference.byDefault)});
    }
    WriteOrTell(g_strUserIni, kPreferencesSection, settings);
}

bool HasDefaultColors() {
    return std::ranges::all_of(kColorPreferences, [](const ColorPreference& preference) {
        return *preference.value == preference.byDefault;
    });
}

void StoreFontSize(int fontSize) {
    WritePreferences({{kFontSizeKey, ToHex(static_cast<std::uint32_t>(fontSize))}});
}

std::optional<std::string> ReadPreference(std::string_view key) {
    return ReadIniString(g_strUserIni, kPreferencesSection, key);
}

void WritePreferences(std::span<const IniSetting> settings) {
    WriteOrTell(g_strUserIni, kPreferencesSection, settings);
}

void WritePreferences(std::initializer_list<IniSetting> settings) {
    WritePreferences(std::span(settings.begin(), settings.size()));
}

// The INI is read on each call, so a location just stored counts at once; the proposed one is
// worked out at most once per run and is not stored.
std::string ReadDataLocation() {
    if (std::optional<std::string> location =
            ReadIniString(g_strMainIni, kDataSection, kDataLocationKey))
        return *std::move(location);
    // Every data file is looked for here, and looking through the mount points takes a while.
    static const std::string proposed = ProposeDataLocation(kMediaRoots);
    return proposed;
}

void WriteDataLocation(std::string location) {
    const IniSetting setting{kDataLocationKey, std::move(location)};
    WriteOrTell(g_strMainIni, kDataSection, {&setting, 1});
}

}  // namespace vexo
