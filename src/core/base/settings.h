// The values that the whole program shares, and the two ini files that they come from.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/text_codes.h"
#include "platform/graphics.h"
#include "platform/ini_file.h"

namespace vexo {

constexpr std::string_view kAppTitle = "1998 Tobrel's Druvo";

constexpr std::string_view g_strMainIni = "druvo.ini";
constexpr std::string_view g_strUserIni = "druvo_u.ini";

constexpr Color kDefaultTextColor = kBlack;
constexpr Color kDefaultBackColor = kWhite;
constexpr Color kDefaultSearchHighlightColor = Rgb(0, 255, 0);
constexpr Color kDefaultDrugHighlightColor = Rgb(255, 255, 0);
constexpr int kDefaultFontSize = -14;

constexpr Color g_dialogColor = kSilver;
inline Color g_textColor = kDefaultTextColor;
inline Color g_backColor = kDefaultBackColor;
inline Color g_searchHighlightColor = kDefaultSearchHighlightColor;
inline Color g_drugHighlightColor = kDefaultDrugHighlightColor;

// The height of body text; negative, because it is the height of the characters, not of a line.
inline int g_fontSize = kDefaultFontSize;
inline StyleWord g_defaultStyle = MakeStyle(SF_ARIAL, kDefaultFontSize);
// Of g_defaultStyle on the screen.
inline TextMetric g_textMetric;

// 256 or more selects the 8-bit pictures.
inline unsigned g_numColors = 256;

// Where the user's own files live: empty for the current directory, nullopt for nowhere.
inline std::optional<std::string> g_userDir = "";

enum class ColorRole { Text, DrugHighlight, SearchHighlight, Background };

// Sets the colours, the font size and g_defaultStyle from the user ini file, and writes the
// defaults of missing keys into it.
void LoadDisplayPreferences();

// These take effect at once and are stored.
void SetColor(ColorRole role, Color color);
void SetDefaultColors();
[[nodiscard]] bool HasDefaultColors();

// Takes effect at the next start.
void StoreFontSize(int fontSize);

// "TRUE", in any case, turns the logo and the title graphics off.
constexpr std::string_view kSkipTitlesKey = "skiptitles";

// Keys of [PREFERENCES] in the user ini file. A write that fails is shown to the user.
[[nodiscard]] std::optional<std::string> ReadPreference(std::string_view key);
void WritePreferences(std::span<const IniSetting> settings);
void WritePreferences(std::initializer_list<IniSetting> settings);

// [DATA] datapath in the main ini file; where it is not set, what ProposeDataLocation gave the
// first time.
[[nodiscard]] std::string ReadDataLocation();
void WriteDataLocation(std::string location);

}  // namespace vexo
