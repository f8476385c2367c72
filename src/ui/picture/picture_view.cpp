/*
 * Draws the overview frame of a picture and lets it be dragged. Zooming out turns the pane's
 * scroll position into a frame in view coordinates, dragging moves that frame, and zooming back in
 * turns its corner into a scroll position again. Whether m_zoomFrame has a value is what tells the
 * two states apart for painting and for the mouse.
 */
#include "ui/picture/picture_view.h"

#include <algorithm>
#include <cstdint>

#include <QMouseEvent>
#include <QPainter>

#include "ui/toolkit/geometry.h"

namespace vexo {
namespace {

// Multiplies in 64 bits, since the product of two pixel counts can pass the range of int: 50000 *
// 50000 is 2.5 thousand million. The result is cut towards zero, so x = 100 scaled from 1100 to
// 400 is 36.
QPoint Scale(QPoint point, QSize from, QSize to) {
    return {static_cast<int>(std::int64_t{point.x()} * to.width() / from.width()),
            static_cast<int>(std::int64_t{point.y()} * to.height() / from.height())};
}

}  // namespace

CPictureView::CPictureView(QWidget* parent) : CTextPaneWidget({kBlack, kSilver}, parent) {}

void CPictureView::SetZoomedOut(bool zoomedOut) {
    const QSize content = GetContentSize();
    if (zoomedOut) {
        const Point scroll = GetPane().GetScrollPos();
        // The frame is to the view as the view is to the content. A view 400 wide on content 1000
        // wide gets a frame of 400 * 400 / 1000 = 160, and scroll position 600 puts its left side
        // at 240.
        const QPoint extent = Scale({width(), height()}, content, size());
        // At least one pixel each way, or very large content would leave no frame to see or grab.
        m_zoomFrame = QRect(0, 0, std::max(extent.x(), 1), std::max(extent.y(), 1));
        MoveFrameTo(Scale({scroll.x, scroll.y}, content, size()));
    } else if (m_zoomFrame) {
        // Rounding must not hold back the last line or column from a frame that is at the edge.
        QPoint scroll = Scale(m_zoomFrame->topLeft(), size(), content);
        // A frame as wide as the view touches both edges. The test of the left side keeps it from
        // counting as scrolled to the end.
        if (m_zoomFrame->left() > 0 && m_zoomFrame->right() == rect().right())
            scroll.setX(content.width());
        if (m_zoomFrame->top() > 0 && m_zoomFrame->bottom() == rect().bottom())
            scroll.setY(content.height());
        GetPane().SetScrollPos(ToPoint(scroll));
        m_zoomFrame.reset();
    }
    SetOverview(zoomedOut);
}

// Never smaller than the view, so a small picture gets a frame around the whole view, not one
// larger than it.
QSize CPictureView::GetContentSize() {
    const Size laidOut = GetPane().GetLayout().size;
    return size().expandedTo({laidOut.width, laidOut.height});
}

// Needs a frame to exist. The corner is limited so that the frame stays inside the view.
void CPictureView::MoveFrameTo(QPoint corner) {
    const QSize spare = size() - m_zoomFrame->size();
    m_zoomFrame->moveTo(std::clamp(corner.x(), 0, spare.width()),
                        std::clamp(corner.y(), 0, spare.height()));
    update();
}

void CPictureView::paintEvent(QPaintEvent* event) {
    CTextPaneWidget::paintEvent(event);
    if (!m_zoomFrame)
        return;
    // Black dots on a white line show on any picture.
    QPainter painter(this);
    // The order matters: the white line is solid and would cover the dots if it came second. Flat
    // caps keep the dots from running into the gaps.
    for (const QPen& pen : {QPen(Qt::white, 2), QPen(Qt::black, 2, Qt::DotLine, Qt::FlatCap)}) {
        painter.setPen(pen);
        // Drawn one pixel in, so that the line, two pixels wide, stays within the frame.
        painter.drawRect(m_zoomFrame->adjusted(1, 1, -1, -1));
    }
}

void CPictureView::mousePressEvent(QMouseEvent* event) {
    m_lastPoint = event->pos();
}

void CPictureView::mouseMoveEvent(QMouseEvent* event) {
    if (m_zoomFrame && event->buttons().testFlag(Qt::LeftButton))
        MoveFrameTo(m_zoomFrame->topLeft() + event->pos() - m_lastPoint);
    // Kept up to date on every move, so each event shifts the frame only by the distance since the
    // one before.
    m_lastPoint = event->pos();
}

void CPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so a drag that starts here needs its
    // starting point too.
    m_lastPoint = event->pos();
    if (event->button() == Qt::LeftButton && m_zoomFrame && m_zoomFrame->contains(event->pos()))
        emit FrameDoubleClicked();
}

}  // namespace vexo
