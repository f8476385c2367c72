// Placing windows so that the whole of each, with the frame that the desktop draws around it, lies
// on the part of its screen that panels and docks leave free.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace vexo {

// The frame that a desktop draws around a window, guessed ample for the time before any window has
// been shown and the desktop's own can be seen.
constexpr QMargins kWindowDecoration(4, 40, 4, 8);

// Where a window may go. Found once for each placement, so that its size and its place are worked
// out on the same screen with the same frame.
struct ScreenRoom {
    QRect area;      // what panels and docks leave free of the screen
    QMargins frame;  // what the desktop puts around a window

    // The largest inside that a window can have, its frame included on the area.
    [[nodiscard]] QSize GetInside() const;
    // The outer rectangle, frame included, in the middle of the area; it keeps its size even when
    // it does not fit.
    [[nodiscard]] QRect Center(const QRect& outer) const;
    // The outer rectangle moved, and shrunk if need be, to lie wholly on the area.
    [[nodiscard]] QRect Pull(const QRect& outer) const;
};

// The room for this window: on the screen that holds it once it has been shown, or else that of the
// window it opens over, or else the user's. The frame is the window's own when it has one, or else
// that of any window shown, or else the guess above.
[[nodiscard]] ScreenRoom GetScreenRoom(const QWidget& window);
// The room on the screen that holds the centre of the rectangle, or on the user's when none does.
[[nodiscard]] ScreenRoom GetScreenRoomAt(const QRect& rect);
// The room on the screen that the user is working on: that of the active window, or else the
// primary screen.
[[nodiscard]] ScreenRoom GetScreenRoom();

// The free part of the screen that the user is working on.
[[nodiscard]] QRect GetScreenRect();
// The largest inside that a window can have there.
[[nodiscard]] QSize GetRoomOnScreen();

// What the window's outer rectangle is, or will be once the desktop has framed it.
[[nodiscard]] QRect GetOuterRect(const QWidget& window, const ScreenRoom& room);

// Makes the window fit in the room: the controls that have asked for more than they need give up
// what the room lacks, and the window's minimum size and its size are lowered to the room where
// they exceed it. The lowered minimum sizes stay, for a window that has had to be fitted once stays
// on the screen that it was fitted to, and may be opened again there.
void FitToScreen(QWidget& window, const ScreenRoom& room);
void FitToScreen(QWidget& window);

// The rectangle in the middle of the user's screen, with its size unchanged even if it does not
// fit.
[[nodiscard]] QRect CenterRectOnScreen(const QRect& rect);

// The rectangle moved, and shrunk if need be, to lie wholly on the screen that holds its centre,
// or on the user's when none does.
[[nodiscard]] QRect PullRectOntoScreen(const QRect& rect);

// Moves the window, with its frame, to the middle of the room. One that does not fit keeps its
// caption in reach.
void CenterWindow(QWidget& window, const ScreenRoom& room);
void CenterWindow(QWidget& window);

// The window that the user is working in, over which a new dialog belongs; may be null.
[[nodiscard]] QWidget* GetDialogOwner();

}  // namespace vexo
