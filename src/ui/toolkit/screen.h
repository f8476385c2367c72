// Placing windows. "The screen" is the part of it that panels and docks leave free.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace vexo {

// What the desktop puts around a window before it has been shown and can tell: ample.
constexpr QMargins kWindowDecoration(4, 40, 4, 8);

// What the desktop puts around windows, as seen on a window that is shown, or else the above.
[[nodiscard]] QMargins GetWindowDecoration();

// The screen that the user is working on.
[[nodiscard]] QRect GetScreenRect();

// The largest inside that a window can have there, with its decoration.
[[nodiscard]] QSize GetRoomOnScreen();

// Lowers the window's minimum size and its size to that room where they exceed it, so that all of
// it can be seen and it can be made to fit.
void FitToScreen(QWidget& window);

// The rectangle in the middle of that screen, with its size unchanged even if it does not fit.
[[nodiscard]] QRect CenterRectOnScreen(const QRect& rect);

// The rectangle moved, and shrunk if need be, to lie wholly on the screen that holds its centre,
// or on the user's when none does.
[[nodiscard]] QRect PullRectOntoScreen(const QRect& rect);

// Moves the window, with its decoration, to the middle of the screen. One that does not fit keeps
// its caption in reach.
void CenterWindow(QWidget& window);

// The window that the user is working in, over which a new dialog belongs; may be null.
[[nodiscard]] QWidget* GetDialogOwner();

}  // namespace vexo
