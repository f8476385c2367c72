/*
 * Turns a style word into a canvas font once, at construction, then measures and draws through the
 * same text conversion, so that a measured width fits what is drawn.
 */
#include "core/text/style_font.h"

#include <cstdlib>

#include "core/text/display_text.h"

namespace vexo {
namespace {

Face GetFace(StyleWord style) {
    // Tested first, so a symbol style gets Arial even when SF_FIXED is set too.
    if (style & (SF_SYMBOL | SF_SYMZWP))
        return Face::Arial;
    // Both bits together, or neither, give Courier New.
    return (style & (SF_FIXED | SF_ARIAL)) == SF_ARIAL ? Face::Arial : Face::CourierNew;
}

}  // namespace

CStyleFont::CStyleFont(Canvas& canvas, StyleWord style)
    : m_canvas(canvas),
      m_style(style),
      m_font{.face = GetFace(style),
             .height = std::abs(GetFontHeight(style)),
             .bold = (style & SF_BOLD) != 0,
             .italic = (style & SF_ITALIC) != 0,
             .underline = (style & SF_UNDERLINE) != 0} {}

int CStyleFont::Measure(std::string_view characters) const {
    return m_canvas.MeasureText(m_font, ToDisplayText(characters, m_style));
}

void CStyleFont::Draw(Point corner, std::string_view characters, Color color,
                      const Rect& clip) const {
    m_canvas.DrawText(m_font, corner, ToDisplayText(characters, m_style), color, clip);
}

}  // namespace vexo
