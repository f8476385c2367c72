#include "ui/toolkit/screen.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace vexo {

QRect GetScreenRect() {
    const QWidget* window = QApplication::activeWindow();
    return (window ? window->screen() : QApplication::primaryScreen())->availableGeometry();
}

QMargins GetWindowDecoration() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QRect inside = window->geometry();
        const QRect frame = window->frameGeometry();
        if (window->isVisible() && frame != inside) {
            return {inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom()};
        }
    }
    return kWindowDecoration;
}

QSize GetRoomOnScreen() {
    return GetScreenRect().size().shrunkBy(GetWindowDecoration()).expandedTo({1, 1});
}

void FitToScreen(QWidget& window) {
    const QSize room = GetRoomOnScreen();
    if (window.minimumSize().boundedTo(room) != window.minimumSize())
        window.setMinimumSize(window.minimumSize().boundedTo(room));
    if (window.size().boundedTo(room) != window.size())
        window.resize(window.size().boundedTo(room));
}

QRect CenterRectOnScreen(const QRect& rect) {
    const QRect screen = GetScreenRect();
    const QSize spare = screen.size() - rect.size();
    return {screen.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), rect.size()};
}

QRect PullRectOntoScreen(const QRect& rect) {
    const QScreen* holder = QApplication::screenAt(rect.center());
    const QRect screen = holder ? holder->availableGeometry() : GetScreenRect();
    const QSize size = rect.size().expandedTo({0, 0}).boundedTo(screen.size());
    const QSize spare = screen.size() - size;
    return {QPoint(std::clamp(rect.x(), screen.x(), screen.x() + spare.width()),
                   std::clamp(rect.y(), screen.y(), screen.y() + spare.height())),
            size};
}

void CenterWindow(QWidget& window) {
    const bool decorated = window.frameGeometry() != window.geometry();
    const QRect frame =
        decorated ? window.frameGeometry() : window.geometry() + GetWindowDecoration();
    window.move(PullRectOntoScreen(CenterRectOnScreen(frame)).topLeft());
}

QWidget* GetDialogOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

}  // namespace vexo
