// The colour and font-size commands of the Preferences menu.
#pragma once

#include <QIcon>
#include <QString>

#include "ui/browse/commands.h"

namespace vexo {

constexpr int kColorChoices = 8;
constexpr int kFontSizeChoices = 4;

[[nodiscard]] QString GetColorName(int choice);
[[nodiscard]] QIcon GetColorSwatch(int choice);

// In pixels.
[[nodiscard]] int GetFontSizeChoice(int choice);

// False when the command is none of these.
bool RunPreferenceCommand(Command command);

}  // namespace vexo
