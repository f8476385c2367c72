// Placing windows. "The screen" is the part of it that panels and docks leave free.
#pragma once

#include <QRect>

class QWidget;

namespace vexo {

// The screen that the user is working on.
[[nodiscard]] QRect GetScreenRect();

// The rectangle in the middle of that screen, with its size unchanged even if it does not fit.
[[nodiscard]] QRect CenterRectOnScreen(const QRect& rect);

// The rectangle moved, and shrunk if need be, to lie wholly on the screen that holds its centre,
// or on the user's when none does.
[[nodiscard]] QRect PullRectOntoScreen(const QRect& rect);

// Moves the window to the middle of the screen. One that does not fit keeps its caption in reach.
void CenterWindow(QWidget& window);

// The window that the user is working in, over which a new dialog belongs; may be null.
[[nodiscard]] QWidget* GetDialogOwner();

}  // namespace vexo
