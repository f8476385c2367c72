#pragma once

#include "platform/canvas.h"

class QPainter;

namespace vexo {

// Measures like a screen canvas at any time, also outside paint events, and draws nothing.
[[nodiscard]] Canvas& GetMeasuringCanvas();

// Sets g_textMetric from g_defaultStyle.
void LoadTextMetric();

class CMeasuringCanvas : public Canvas {
public:
    [[nodiscard]] bool IsPrinting() const override { return false; }
    [[nodiscard]] TextMetric GetTextMetric(const Font& font) override;
    [[nodiscard]] int MeasureText(const Font& font, std::u16string_view text) override;

    void DrawText(const Font&, Point, std::u16string_view, Color, const Rect&) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawImage(const Image&, const Rect&, const Rect&) override {}
    void DrawStretched(Size, const Rect&, const std::function<void()>&) override {}
};

// Draws with an active painter, which must outlive it and is left as it was after every call. With
// a painter on a printer it is a printer's canvas, whose origin is that of the printable area.
class CQtCanvas : public CMeasuringCanvas {
public:
    explicit CQtCanvas(QPainter& painter);

    // Of the painter's device: on a printer, the printable area.
    [[nodiscard]] Size GetSize() const;

    [[nodiscard]] bool IsPrinting() const override { return m_printing; }
    void DrawText(const Font& font, Point corner, std::u16string_view text, Color color,
                  const Rect& clip) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawImage(const Image& image, const Rect& source, const Rect& target) override;
    void DrawStretched(Size size, const Rect& target, const std::function<void()>& draw) override;

private:
    QPainter& m_painter;
    bool m_printing;
    // From the canvas's units to the painter's.
    double m_scaleX = 1;
    double m_scaleY = 1;
};

}  // namespace vexo
