#pragma once

#include <string_view>

#include "core/base/text_codes.h"
#include "platform/canvas.h"

namespace vexo {

// The font of one style on one canvas, which must outlive it. It is cheap to make, because the
// canvas keeps the fonts. The characters that it takes hold no codes.
class CStyleFont {
public:
    CStyleFont(Canvas& canvas, StyleWord style);

    [[nodiscard]] TextMetric GetMetric() const { return m_canvas.GetTextMetric(m_font); }
    [[nodiscard]] int Measure(std::string_view characters) const;
    void Draw(Point corner, std::string_view characters, Color color, const Rect& clip) const;

private:
    Canvas& m_canvas;
    StyleWord m_style;
    Font m_font;
};

}  // namespace vexo
