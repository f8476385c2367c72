// Between the engines' geometry and Qt's.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/graphics.h"

namespace vexo {

// Goes by corner and size, because QRect's right() and bottom() lie inside it: left 10 and width 5
// give a right() of 14.
[[nodiscard]] inline QRect ToQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

[[nodiscard]] inline Rect ToRect(const QRect& rect) {
    return Rect::At({rect.x(), rect.y()}, {rect.width(), rect.height()});
}

[[nodiscard]] inline Point ToPoint(QPoint point) {
    return {point.x(), point.y()};
}

}  // namespace vexo
