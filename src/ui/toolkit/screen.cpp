#include "ui/toolkit/screen.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace vexo {
namespace {

[[nodiscard]] QMargins GetFrame(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(),
            outer.right() - inside.right(), outer.bottom() - inside.bottom()};
}

[[nodiscard]] bool IsFramed(const QWidget& window) {
    return window.isVisible() && window.frameGeometry() != window.geometry();
}

// The desktop frames its windows alike, so any window that it has framed tells.
[[nodiscard]] QMargins FindFrame(const QWidget* window) {
    if (window && IsFramed(*window))
        return GetFrame(*window);
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (IsFramed(*shown))
            return GetFrame(*shown);
    }
    return kWindowDecoration;
}

[[nodiscard]] const QScreen* GetUsersScreen() {
    const QWidget* active = QApplication::activeWindow();
    return active ? active->screen() : QApplication::primaryScreen();
}

// A window that has not been shown yet goes where the window that it opens over is.
[[nodiscard]] const QScreen* FindScreen(const QWidget& window) {
    if (window.isVisible())
        return window.screen();
    if (const QWidget* parent = window.parentWidget())
        return parent->window()->screen();
    return GetUsersScreen();
}

[[nodiscard]] int Along(QSize size, Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

void SetAlong(QSize& size, Qt::Orientation orientation, int length) {
    (orientation == Qt::Horizontal ? size.rwidth() : size.rheight()) = length;
}

struct Elastic {
    QWidget* control;
    int asked;   // its minimum
    int needed;  // what it cannot do without
};

// The controls that have asked for a length of their own beyond what they need, such as a list of a
// given number of rows, those that can give up most first.
[[nodiscard]] std::vector<Elastic> FindElasticControls(QWidget& window,
                                                       Qt::Orientation orientation) {
    std::vector<Elastic> elastic;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window))
            continue;
        const int asked = Along(control->minimumSize(), orientation);
        const int needed = std::clamp(Along(control->minimumSizeHint(), orientation), 0, asked);
        if (needed < asked)
            elastic.push_back({control, asked, needed});
    }
    std::ranges::stable_sort(elastic, std::greater{},
                             [](const Elastic& e) { return e.asked - e.needed; });
    return elastic;
}

[[nodiscard]] int MeasureExcess(QLayout& layout, int room, Qt::Orientation orientation) {
    layout.activate();
    return std::max(0, Along(layout.totalMinimumSize(), orientation) - room);
}

// Has the controls that hold the layout beyond the room give up what it lacks, down to what they
// need. A control that gives up length without the layout getting any smaller, such as a list
// beside a taller column, keeps its length; only when no such choice fits do all give up in turn.
void ShrinkOverflowingControls(QWidget& window, QLayout& layout, int room,
                               Qt::Orientation orientation) {
    const std::vector<Elastic> elastic = FindElasticControls(window, orientation);
    for (const bool onlyWhereItHelps : {true, false}) {
        for (const Elastic& e : elastic) {
            const int excess = MeasureExcess(layout, room, orientation);
            if (excess == 0)
                return;
            QSize minimum = e.control->minimumSize();
            const int before = Along(minimum, orientation);
            SetAlong(minimum, orientation, std::max(e.needed, before - excess));
            e.control->setMinimumSize(minimum);
            if (onlyWhereItHelps && MeasureExcess(layout, room, orientation) == excess) {
                SetAlong(minimum, orientation, before);
                e.control->setMinimumSize(minimum);
            }
        }
    }
    layout.activate();
}

[[nodiscard]] ScreenRoom MakeRoom(const QScreen* screen, const QWidget* window) {
    return {(screen ? screen : QApplication::primaryScreen())->availableGeometry(),
            FindFrame(window)};
}

}  // namespace

QSize ScreenRoom::GetInside() const {
    return area.size().shrunkBy(frame).expandedTo({1, 1});
}

QRect ScreenRoom::Center(const QRect& outer) const {
    const QSize spare = area.size() - outer.size();
    return {area.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), outer.size()};
}

QRect ScreenRoom::Pull(const QRect& outer) const {
    const QSize size = outer.size().expandedTo({0, 0}).boundedTo(area.size());
    const QSize spare = area.size() - size;
    return {QPoint(std::clamp(outer.x(), area.x(), area.x() + spare.width()),
                   std::clamp(outer.y(), area.y(), area.y() + spare.height())),
            size};
}

ScreenRoom GetScreenRoom(const QWidget& window) {
    return MakeRoom(FindScreen(window), &window);
}

ScreenRoom GetScreenRoomAt(const QRect& rect) {
    const QScreen* holder = QApplication::screenAt(rect.center());
    return MakeRoom(holder ? holder : GetUsersScreen(), nullptr);
}

ScreenRoom GetScreenRoom() {
    return MakeRoom(GetUsersScreen(), nullptr);
}

QRect GetScreenRect() {
    return GetScreenRoom().area;
}

QSize GetRoomOnScreen() {
    return GetScreenRoom().GetInside();
}

QRect GetOuterRect(const QWidget& window, const ScreenRoom& room) {
    return IsFramed(window) ? window.frameGeometry() : window.geometry() + room.frame;
}

void FitToScreen(QWidget& window, const ScreenRoom& room) {
    const QSize inside = room.GetInside();
    if (QLayout* layout = window.layout()) {
        ShrinkOverflowingControls(window, *layout, inside.width(), Qt::Horizontal);
        ShrinkOverflowingControls(window, *layout, inside.height(), Qt::Vertical);
    }
    if (window.minimumSize().boundedTo(inside) != window.minimumSize())
        window.setMinimumSize(window.minimumSize().boundedTo(inside));
    // A window that nobody has sized takes the size that it asks for, as much of it as fits: Qt
    // caps it at two thirds of the screen. What Qt gives beyond it, as for wrapped lines, stays.
    const bool sized = window.testAttribute(Qt::WA_Resized);
    const QSize wanted = sized ? window.size() : window.size().expandedTo(window.sizeHint());
    if (wanted.boundedTo(inside) != window.size())
        window.resize(wanted.boundedTo(inside));
}

void FitToScreen(QWidget& window) {
    FitToScreen(window, GetScreenRoom(window));
}

QRect CenterRectOnScreen(const QRect& rect) {
    return GetScreenRoom().Center(rect);
}

QRect PullRectOntoScreen(const QRect& rect) {
    return GetScreenRoomAt(rect).Pull(rect);
}

void CenterWindow(QWidget& window, const ScreenRoom& room) {
    window.move(room.Pull(room.Center(GetOuterRect(window, room))).topLeft());
}

void CenterWindow(QWidget& window) {
    CenterWindow(window, GetScreenRoom(window));
}

QWidget* GetDialogOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

}  // namespace vexo
