#include "ui/toolkit/qt_canvas.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include "core/base/settings.h"
#include "core/text/style_font.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/glyph_font.h"
#include "ui/toolkit/style.h"

namespace vexo {
namespace {

constexpr double kPrinterUnitsPerInch = 100;

// Scales a painter for as long as it lives, and then undoes whatever was set meanwhile.
class CScaledPainter {
public:
    CScaledPainter(QPainter& painter, double scaleX, double scaleY) : m_painter(painter) {
        m_painter.save();
        if (scaleX != 1 || scaleY != 1)
            m_painter.scale(scaleX, scaleY);
    }
    CScaledPainter(const CScaledPainter&) = delete;
    CScaledPainter& operator=(const CScaledPainter&) = delete;
    ~CScaledPainter() { m_painter.restore(); }

private:
    QPainter& m_painter;
};

}  // namespace

Canvas& GetMeasuringCanvas() {
    static CMeasuringCanvas canvas;
    return canvas;
}

void LoadTextMetric() {
    g_textMetric = CStyleFont(GetMeasuringCanvas(), g_defaultStyle).GetMetric();
}

TextMetric CMeasuringCanvas::GetTextMetric(const Font& font) {
    return CGlyphFont::Get(font, IsPrinting()).GetMetric();
}

int CMeasuringCanvas::MeasureText(const Font& font, std::u16string_view text) {
    return CGlyphFont::Get(font, IsPrinting()).Measure(text);
}

CQtCanvas::CQtCanvas(QPainter& painter)
    : m_painter(painter),
      m_printing(dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr) {
    if (m_printing) {
        m_scaleX = painter.device()->logicalDpiX() / kPrinterUnitsPerInch;
        m_scaleY = painter.device()->logicalDpiY() / kPrinterUnitsPerInch;
    }
}

Size CQtCanvas::GetSize() const {
    const QPaintDevice& device = *m_painter.device();
    return {static_cast<int>(device.width() / m_scaleX),
            static_cast<int>(device.height() / m_scaleY)};
}

void CQtCanvas::DrawText(const Font& font, Point corner, std::u16string_view text, Color color,
                         const Rect& clip) {
    if (!m_printing && clip.IsEmpty())
        return;
    const CScaledPainter scaled(m_painter, m_scaleX, m_scaleY);
    if (!m_printing)
        m_painter.setClipRect(ToQRect(clip), Qt::IntersectClip);
    m_painter.setPen(ToQColor(color));
    CGlyphFont::Get(font, m_printing).Draw(m_painter, corner, text);
}

void CQtCanvas::FillRect(const Rect& rect, Color color) {
    if (rect.IsEmpty())
        return;
    const CScaledPainter scaled(m_painter, m_scaleX, m_scaleY);
    m_painter.fillRect(ToQRect(rect), ToQColor(color));
}

void CQtCanvas::DrawImage(const Image& image, const Rect& source, const Rect& target) {
    if (source.IsEmpty() || target.IsEmpty())
        return;
    const QImage pixels(reinterpret_cast<const uchar*>(image.pixels.data()), image.size.width,
                        image.size.height, QImage::Format_RGB32);
    const CScaledPainter scaled(m_painter, m_scaleX, m_scaleY);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(ToQRect(target), pixels, ToQRect(source));
}

void CQtCanvas::DrawStretched(Size size, const Rect& target, const std::function<void()>& draw) {
    if (Rect::At({}, size).IsEmpty() || target.IsEmpty())
        return;
    const CScaledPainter restore(m_painter, 1, 1);
    m_painter.translate(target.left * m_scaleX, target.top * m_scaleY);
    m_painter.scale(static_cast<double>(target.Width()) / size.width,
                    static_cast<double>(target.Height()) / size.height);
    draw();
}

}  // namespace vexo
