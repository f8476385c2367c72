#include "ui/toolkit/text_pane_widget.h"

#include <chrono>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "core/text/plain_text.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {
namespace {

using Scroll = CTextPane::Scroll;

constexpr std::chrono::milliseconds kDragInterval{50};

void ShowRange(QScrollBar* bar, const CTextPane::ScrollRange& range) {
    if (!bar)
        return;
    const QSignalBlocker blocker(bar);
    bar->setRange(0, range.max);
    bar->setPageStep(range.page);
    bar->setValue(range.position);
}

}  // namespace

CTextPaneWidget::CTextPaneWidget(TextColors colors, QWidget* parent)
    : QWidget(parent), m_pane(GetMeasuringCanvas(), colors, this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_dragTimer.setInterval(kDragInterval);
    connect(&m_dragTimer, &QTimer::timeout, this, &CTextPaneWidget::ExtendSelection);
}

CTextPane& CTextPaneWidget::GetPane() {
    FitPane();
    return m_pane;
}

void CTextPaneWidget::AttachScrollBars(QScrollBar* vertical, QScrollBar* horizontal) {
    m_pVertBar = vertical;
    m_pHorzBar = horizontal;
    if (vertical) {
        connect(vertical, &QScrollBar::valueChanged, this,
                [this](int line) { m_pane.OnVScroll(Scroll::Track, line); });
    }
    if (horizontal) {
        connect(horizontal, &QScrollBar::valueChanged, this,
                [this](int column) { m_pane.OnHScroll(Scroll::Track, column); });
    }
    OnScrollChanged();
}

void CTextPaneWidget::SetSelectable(bool selectable) {
    m_selectable = selectable;
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void CTextPaneWidget::SetFramed(bool framed) {
    m_framed = framed;
    update();
}

void CTextPaneWidget::SetOverview(bool overview) {
    m_overview = overview;
    update();
}

void CTextPaneWidget::Invalidate(const Rect& area) {
    if (!area.IsEmpty())
        update(ToQRect(area));
}

void CTextPaneWidget::OnScrollChanged() {
    ShowRange(m_pVertBar, m_pane.GetVertRange());
    ShowRange(m_pHorzBar, m_pane.GetHorzRange());
    emit Scrolled();
}

void CTextPaneWidget::FitPane() {
    const Rect area = ToRect(rect());
    const Rect previous = m_pane.GetTextRect();
    if (area == previous)
        return;
    m_pane.Resize(area);
    if (m_reflowOnResize && area.Width() != previous.Width()) {
        m_pane.Reflow();
        emit SelectionChanged();
    }
}

void CTextPaneWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    CQtCanvas canvas(painter);
    if (m_overview)
        m_pane.PaintOverview(canvas);
    else
        m_pane.Paint(canvas, ToRect(event->rect()));
    if (m_framed)
        DrawFrame(canvas, ToRect(rect()), ToRect(rect()));
}

void CTextPaneWidget::resizeEvent(QResizeEvent* /*event*/) {
    FitPane();
}

// A hidden widget never hears of the button's release.
void CTextPaneWidget::hideEvent(QHideEvent* /*event*/) {
    EndSelection();
}

void CTextPaneWidget::keyPressEvent(QKeyEvent* event) {
    switch (m_overview ? Qt::Key_unknown : event->key()) {
        case Qt::Key_Up: m_pane.OnVScroll(Scroll::LineBack); break;
        case Qt::Key_Down: m_pane.OnVScroll(Scroll::LineForward); break;
        case Qt::Key_PageUp: m_pane.OnVScroll(Scroll::PageBack); break;
        case Qt::Key_PageDown: m_pane.OnVScroll(Scroll::PageForward); break;
        case Qt::Key_Home: m_pane.OnVScroll(Scroll::Start); break;
        case Qt::Key_End: m_pane.OnVScroll(Scroll::End); break;
        case Qt::Key_Left: ScrollSideways(-1); break;
        case Qt::Key_Right: ScrollSideways(1); break;
        default: QWidget::keyPressEvent(event);
    }
}

void CTextPaneWidget::wheelEvent(QWheelEvent* event) {
    if (m_overview)
        return;
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest += event->angleDelta() * QApplication::wheelScrollLines();
    const QPoint steps(m_wheelRest.x() / kNotch, m_wheelRest.y() / kNotch);
    m_wheelRest -= steps * kNotch;
    m_pane.OnVScroll(Scroll::Track, m_pane.GetTopLine() - steps.y());
    ScrollSideways(-steps.x());
}

// Without a bar nothing would show that the starts of the lines are out of view.
void CTextPaneWidget::ScrollSideways(int columns) {
    if (m_pHorzBar)
        m_pane.OnHScroll(Scroll::Track, m_pane.GetHorzRange().position + columns);
}

void CTextPaneWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_selectable || m_overview) {
        event->ignore();
        return;
    }
    m_dragPoint = ToPoint(event->pos());
    if (m_pane.BeginSelection(m_dragPoint))
        m_dragTimer.start();
    emit SelectionChanged();
}

void CTextPaneWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragTimer.isActive()) {
        event->ignore();
        return;
    }
    m_dragPoint = ToPoint(event->pos());
    ExtendSelection();
}

void CTextPaneWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragTimer.isActive())
        EndSelection();
    else
        event->ignore();
}

void CTextPaneWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_overview)
        emit DoubleClicked(ToPoint(event->pos()));
    else
        event->ignore();
}

void CTextPaneWidget::ExtendSelection() {
    if (m_pane.ExtendSelection(m_dragPoint))
        emit SelectionChanged();
}

void CTextPaneWidget::EndSelection() {
    if (!m_dragTimer.isActive())
        return;
    m_dragTimer.stop();
    m_pane.EndSelection();
    // A click that selects nothing leaves what another program offers.
    if (const auto [text, style] = m_pane.GetSelectedText(); !text.empty())
        OfferAsSelection(MarkupToPlainText(text, style));
}

}  // namespace vexo
