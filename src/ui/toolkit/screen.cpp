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
    window.move(PullRectOntoScreen(CenterRectOnScreen(window.frameGeometry())).topLeft());
}

QWidget* GetDialogOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

}  // namespace vexo
