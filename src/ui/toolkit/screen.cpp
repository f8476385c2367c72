#include "ui/toolkit/screen.h"

#include <algorithm>

#include <QApplication>
#include <QLayout>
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

namespace {

// The controls that ask for a size of their own, such as a list of a given number of rows, give up
// what the window lacks, down to what they need, so that the layout fits inside the window: a
// window smaller than its layout would cut off its lower and right parts, with their buttons.
void ShrinkControlsToFit(QWidget& window, QSize room) {
    QLayout* layout = window.layout();
    if (!layout)
        return;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        layout->activate();
        const QSize excess = (layout->totalMinimumSize() - room).expandedTo({0, 0});
        if (excess.width() == 0 && excess.height() == 0)
            return;
        const QSize asked = control->minimumSize();
        if (control->isWindow() || !control->isVisibleTo(&window) || asked.isNull())
            continue;
        const QSize needed = control->minimumSizeHint().expandedTo({0, 0}).boundedTo(asked);
        control->setMinimumSize((asked - excess).expandedTo(needed));
    }
}

}  // namespace

void FitToScreen(QWidget& window) {
    const QSize room = GetRoomOnScreen();
    ShrinkControlsToFit(window, room);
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
