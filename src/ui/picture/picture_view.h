#pragma once

#include <optional>

#include "ui/toolkit/text_pane_widget.h"

namespace vexo {

// The pane of a picture window. Zoomed out it shows all of its content, with a frame around the
// part that it shows otherwise; the frame can be dragged.
class CPictureView : public CTextPaneWidget {
    Q_OBJECT

public:
    explicit CPictureView(QWidget* parent);

    // Zooming back in goes to where the frame is.
    void SetZoomedOut(bool zoomedOut);
    // Nullopt unless zoomed out.
    [[nodiscard]] std::optional<QRect> GetZoomFrame() const { return m_zoomFrame; }

signals:
    void FrameDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QSize GetContentSize();
    void MoveFrameTo(QPoint corner);

    std::optional<QRect> m_zoomFrame;
    QPoint m_lastPoint;
};

}  // namespace vexo
