/*
 * Supplies the colour and font size choices of the Preferences menu and carries out the commands
 * that come back from it. A choice is an index counted from a menu's first command;
 * RunPreferenceCommand recovers it and stores the colour or size that belongs to it.
 */
#include "ui/app/preference_menus.h"

#include <array>

#include <QPainter>

#include "core/base/settings.h"
#include "platform/prompter.h"
#include "ui/toolkit/style.h"

namespace vexo {
namespace {

constexpr int kSwatchSize = 20;
constexpr int kLargestSafeFontSize = 14;

// The first command of each colour menu and the colour it sets.
constexpr std::array<std::pair<Command, ColorRole>, 4> kColorMenus = {{
    {Command::FirstSearchColor, ColorRole::SearchHighlight},
    {Command::FirstDrugColor, ColorRole::DrugHighlight},
    {Command::FirstTextColor, ColorRole::Text},
    {Command::FirstBackColor, ColorRole::Background},
}};

// The three bits of a choice are red, green and blue.
Color GetColorChoice(int choice) {
    return Rgb(choice & 4 ? 255 : 0, choice & 2 ? 255 : 0, choice & 1 ? 255 : 0);
}

void ChooseFontSize(int size) {
    // The choices are 12, 14, 16 and 18, so the last two ask first. Any answer but Yes leaves the
    // stored size alone.
    if (size > kLargestSafeFontSize &&
        GetPrompter().Ask("Warning: font sizes larger than 14 point may cause some inline text "
                          "tables to wrap (be displayed incorrectly). Do you want to do this?",
                          Buttons::YesNo) != Answer::Yes)
        return;
    GetPrompter().Tell("The font size change will take effect the next time you start the program");
    StoreFontSize(-size);
}

}  // namespace

QString GetColorName(int choice) {
    // The order must follow the bits in GetColorChoice: 6 is 4 + 2, red and green without blue,
    // hence Yellow.
    constexpr std::array kNames = {"Black", "Blue",    "Green",  "Cyan",
                                   "Red",   "Magenta", "Yellow", "White"};
    return kNames.at(choice);
}

QIcon GetColorSwatch(int choice) {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(ToQColor(GetColorChoice(choice)));
    // The outline reaches one pixel beyond the width and height given, so 19 by 19 just fits the
    // swatch of 20.
    QPainter(&swatch).drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    QIcon icon(swatch);
    // A tinted swatch would show the wrong colour.
    icon.addPixmap(swatch, QIcon::Selected);
    return icon;
}

int GetFontSizeChoice(int choice) {
    return 12 + 2 * choice;
}

bool RunPreferenceCommand(Command command) {
    if (command == Command::DefaultColors) {
        SetDefaultColors();
        return true;
    }
    if (const std::optional<int> choice =
            FindInRun(command, Command::FirstFontSize, kFontSizeChoices)) {
        ChooseFontSize(GetFontSizeChoice(*choice));
        return true;
    }
    for (const auto& [first, role] : kColorMenus) {
        if (const std::optional<int> choice = FindInRun(command, first, kColorChoices)) {
            SetColor(role, GetColorChoice(*choice));
            return true;
        }
    }
    return false;
}

}  // namespace vexo
