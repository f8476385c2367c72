#pragma once

#include <QColor>

#include "platform/graphics.h"

namespace vexo {

[[nodiscard]] constexpr QColor ToQColor(Color color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}

[[nodiscard]] inline Color ToColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

// Gives the application its icon, style, font and palette. They are fixed, because the lists and
// the text bring their own colours, which a dark desktop theme would make unreadable.
void ApplyApplicationStyle();

}  // namespace vexo
