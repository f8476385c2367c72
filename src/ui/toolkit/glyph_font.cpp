/*
 * Measures and draws text one UTF-16 unit at a time, with the glyph and advance of each kept after
 * its first use. Measure and Draw add up the same advances, so a drawn text is as wide as it was
 * measured, apart from the final rounding. Get keeps one CGlyphFont for each font and purpose,
 * screen or printing. Glyphs are loaded through a QTextLayout, which can turn to another face for
 * a character that the font lacks.
 */
#include "ui/toolkit/glyph_font.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace vexo {
namespace {

using FontCache = std::map<std::pair<Font, bool>, CGlyphFont>;

FontCache& GetFontCache() {
    static FontCache cache;
    return cache;
}

QFont MakeQFont(const Font& font, bool printing) {
    const bool fixed = font.face == Face::CourierNew;
    QFont made(fixed ? "Courier New" : "Arial");
    made.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    // QFont needs a pixel size above 0.
    made.setPixelSize(std::max(1, font.height));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setHintingPreference(printing ? QFont::PreferNoHinting : QFont::PreferFullHinting);
    return made;
}

}  // namespace

// The reference stays good while the cache grows, as a std::map does not move its elements. It
// ends when the application object goes and the cache is cleared.
CGlyphFont& CGlyphFont::Get(const Font& font, bool printing) {
    FontCache& cache = GetFontCache();
    // Qt's fonts must go before its font database does.
    if (cache.empty())
        qAddPostRoutine([] { GetFontCache().clear(); });
    // Builds the font just when the key is new; screen and printing versions of one font are
    // separate entries.
    return cache.try_emplace({font, printing}, font, printing).first->second;
}

CGlyphFont::CGlyphFont(const Font& font, bool printing)
    : m_font(MakeQFont(font, printing)), m_printing(printing), m_underline(font.underline) {
    const QFontMetrics metrics(m_font);
    m_ascent = metrics.ascent();
    m_metric = {metrics.height(), metrics.horizontalAdvance(u'x')};
}

// Rounds once, at the end. On the screen the advances are whole already; in print, two of 5.4 give
// 11, not 10.
int CGlyphFont::Measure(std::u16string_view text) {
    qreal width = 0;
    for (const char16_t c : text)
        width += GetGlyph(c).advance;
    return qRound(width);
}

void CGlyphFont::Draw(QPainter& painter, Point corner, std::u16string_view text) {
    // Glyph runs are placed by their baseline, which lies the ascent below the top left corner
    // that the caller gives.
    const QPointF origin(corner.x, corner.y + m_ascent);
    qreal x = 0;
    // Each pass draws the longest stretch that shares a face, since a glyph run can have just one.
    // If the third of four characters comes from another face, that makes three runs, and `x`
    // carries on across them.
    for (std::size_t at = 0; at < text.size();) {
        // This reference is held while GetGlyph may add to m_glyphs, so that container must not
        // move its elements when it grows.
        const QRawFont& face = GetGlyph(text[at]).face;
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (; at < text.size() && GetGlyph(text[at]).face == face; ++at) {
            const Glyph& glyph = GetGlyph(text[at]);
            indexes.append(glyph.index);
            positions.append({x, 0});
            x += glyph.advance;
        }
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(origin, run);
    }
    if (m_underline)
        painter.fillRect(QRectF(origin.x(), origin.y() + 1, x, 1), painter.pen().color());
}

const CGlyphFont::Glyph& CGlyphFont::GetGlyph(char16_t c) {
    const auto found = m_glyphs.find(c);
    return found != m_glyphs.end() ? found->second : m_glyphs[c] = LoadGlyph(c);
}

// A layout of the one character finds a face that has it.
CGlyphFont::Glyph CGlyphFont::LoadGlyph(char16_t c) const {
    QTextLayout layout(QString(QChar(c)), m_font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const qreal advance = line.cursorToX(1) - line.cursorToX(0);
    // The screen gets whole pixels, so 7.4 becomes 7; printing keeps the fraction.
    Glyph glyph{.advance = m_printing ? advance : qRound(advance)};
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // If the layout yields no glyph, the character keeps its advance, with the default face and
    // index.
    if (!runs.isEmpty() && !runs.front().isEmpty()) {
        glyph.face = runs.front().rawFont();
        glyph.index = runs.front().glyphIndexes().constFirst();
    }
    return glyph;
}

}  // namespace vexo
