#pragma once

#include <string_view>
#include <unordered_map>

#include <QFont>
#include <QRawFont>

#include "platform/canvas.h"

class QPainter;

namespace vexo {

// A font that sets each character by itself, with no kerning or shaping, from the same table of
// advances that it measures with. Layout, painting and hit-testing therefore agree at any scale
// factor, and also where a character comes from a fallback face.
class CGlyphFont {
public:
    // Each font is made once and lives as long as the application object. On a screen the advances
    // are whole pixels; on a printer they are those of the design.
    [[nodiscard]] static CGlyphFont& Get(const Font& font, bool printing);

    CGlyphFont(const Font& font, bool printing);

    [[nodiscard]] TextMetric GetMetric() const { return m_metric; }
    [[nodiscard]] int Measure(std::u16string_view text);

    // In the colour of the painter's pen.
    void Draw(QPainter& painter, Point corner, std::u16string_view text);

private:
    struct Glyph {
        QRawFont face;  // not valid when the character has no shape
        quint32 index = 0;
        qreal advance = 0;
    };

    const Glyph& GetGlyph(char16_t c);
    [[nodiscard]] Glyph LoadGlyph(char16_t c) const;

    QFont m_font;
    bool m_printing;
    bool m_underline;
    int m_ascent = 0;
    TextMetric m_metric;
    std::unordered_map<char16_t, Glyph> m_glyphs;
};

}  // namespace vexo
