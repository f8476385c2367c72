#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "core/text/text_pane.h"

namespace vexo {

// A widget that is all text pane. Its owner lays texts out, steps through hits and picks terms
// through GetPane, in the widget's coordinates; the picture and the scroll bars follow.
class CTextPaneWidget : public QWidget, private TextPaneOwner {
    Q_OBJECT

public:
    explicit CTextPaneWidget(TextColors colors, QWidget* parent = nullptr);

    // Fitted to the widget's present size, even before the widget is first shown.
    [[nodiscard]] CTextPane& GetPane();

    // Call once. The owner places, shows and hides the bars; either may be null.
    void AttachScrollBars(QScrollBar* vertical, QScrollBar* horizontal = nullptr);

    // All of these are off at first.
    void SetSelectable(bool selectable);
    // Breaks the lines anew whenever the width changes, keeping the reading position.
    void SetReflowOnResize(bool reflow) { m_reflowOnResize = reflow; }
    void SetFramed(bool framed);
    // The overview does not scroll, and leaves the mouse to the owner.
    void SetOverview(bool overview);

signals:
    // Also after a new layout or size, which can bring other lines into view.
    void Scrolled();
    // By the mouse or a change of width. A new layout drops the selection without a signal.
    void SelectionChanged();
    void DoubleClicked(vexo::Point point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Invalidate(const Rect& area) override;
    void OnScrollChanged() override;

    void FitPane();
    void ScrollSideways(int columns);
    void ExtendSelection();
    void EndSelection();

    CTextPane m_pane;
    QPointer<QScrollBar> m_pVertBar;
    QPointer<QScrollBar> m_pHorzBar;
    bool m_selectable = false;
    bool m_reflowOnResize = false;
    bool m_framed = false;
    bool m_overview = false;

    // Runs during a drag, so that the text scrolls on while the mouse rests outside.
    QTimer m_dragTimer;
    Point m_dragPoint;
    // What a fine wheel or a touchpad has turned short of a whole step.
    QPoint m_wheelRest;
};

}  // namespace vexo
