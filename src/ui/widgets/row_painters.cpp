/*
 * Paints list and tree rows through CRow, which fills the background on construction and then
 * takes text, icons and lines at positions counted from the row's left edge. Drawing and measuring
 * of list items share LayOut, so the measured width matches what is drawn. Text passes through
 * GetVisibleRowText before it is laid out, and two functions shorten text that is too wide, by
 * words or by characters.
 */
#include "ui/widgets/row_painters.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <QPainter>

#include "core/base/settings.h"
#include "core/text/style_font.h"
#include "ui/toolkit/geometry.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

// From the icon of a tree row.
constexpr int kTitleOffset = 22;
// Negative offsets lie left of the icon. With an indent of 35 the mark starts at 5, the connector
// at 25, the icon at 35 and the title at 57.
constexpr int kMarkOffset = -30;
constexpr int kConnectorOffset = -10;
// A row that is indented no further hangs from nothing.
constexpr int kRootIndent = 5;

// Across a list row.
constexpr int kMargin = 5;
constexpr int kBlankWidth = 5;
constexpr int kMarkerWidth = 10;
constexpr int kIconWidth = 20;

// Positions in pixels from the row's left edge; the text has lost its leading blanks, which are
// already part of the positions.
struct ListItemLayout {
    std::string text;
    int markerX = 0;
    int iconX = 0;
    int textX = 0;
};

ListItemLayout LayOut(const ListItem& item) {
    const std::string text = GetVisibleRowText(item.text);
    // A text of nothing but blanks finds npos; the minimum turns that into its length, so that
    // substr below stays in range and gives an empty text.
    const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
    const int markerX = kMargin + static_cast<int>(blanks) * kBlankWidth;
    // Two blanks and a marker give markerX 5 + 2 * 5 = 15, iconX 25 and textX 45. Without a marker
    // the icon moves up to 15 and the text to 35.
    const int iconX = markerX + (item.marker ? kMarkerWidth : 0);
    return {text.substr(blanks), markerX, iconX, iconX + kIconWidth};
}

}  // namespace

int GetRowHeight() {
    return CStyleFont(GetMeasuringCanvas(), g_defaultStyle).GetMetric().tmHeight + kLineSpacing;
}

int MeasureRowText(std::string_view text) {
    return MeasureStyledText(GetMeasuringCanvas(), g_defaultStyle, text).width;
}

CRow::CRow(QPainter& painter, const QRect& rect, bool selected)
    : m_painter(painter),
      m_canvas(painter),
      m_rect(ToRect(rect)),
      m_colors(GetRowColors(selected)) {
    m_canvas.FillRect(m_rect, m_colors.back);
}

void CRow::PutText(int x, std::string_view text, int columns) {
    StyleWord style = g_defaultStyle;
    for (StyledRun run : PlaceRuns(m_canvas, style, m_rect.left + x, text, columns, m_rect)) {
        // In a selected row, white on a highlight could not be read, nor blue on navy.
        TextColors colors = m_colors;
        // The loop works on a copy of the run and of the colors, so neither change carries over to
        // the next run.
        if (run.style & (SF_HIT | SF_DRUGMARK))
            colors.text = kBlack;
        else if (colors == GetRowColors(true))
            run.style &= ~SF_BLUE;
        DrawRuns(m_canvas, {&run, 1}, m_rect.top + 1, colors, m_rect);
    }
}

void CRow::PutTitle(int x, std::string title) {
    // The room reaches from x to the right edge of the row.
    PutText(x, FitTitle(GetMeasuringCanvas(), std::move(title), m_rect.Width() - x));
}

void CRow::PutIcon(int x, Icon icon) {
    const int y = (m_rect.Height() - GetIconSize(icon).height()) / 2;
    DrawIcon(m_painter, icon, {m_rect.left + x, m_rect.top + y});
}

void CRow::PutLine(const Rect& line) {
    m_canvas.FillRect(line.Moved(m_rect.left, m_rect.top), m_colors.text);
}

void DrawTreeItem(QPainter& painter, const QRect& rect, const TreeItem& item, bool selected) {
    // Constructing the row fills its background, so this must come before anything is put on it.
    CRow row(painter, rect, selected);
    row.PutTitle(item.indent + kTitleOffset, GetVisibleRowText(item.title));
    row.PutIcon(item.indent + kMarkOffset, item.mark);
    row.PutIcon(item.indent, item.icon);

    // In a row 20 high with an indent of 25, the connector stands at x 15: from 0 to 10 above,
    // from 10 to 20 below, and a stroke at y 10 runs right to the icon.
    const int x = item.indent + kConnectorOffset;
    const int middle = rect.height() / 2;
    if (item.lineAbove)
        row.PutLine({x, 0, x + 1, middle});
    if (item.lineBelow)
        row.PutLine({x, middle, x + 1, rect.height()});
    if (item.indent > kRootIndent)
        row.PutLine({x, middle, item.indent, middle + 1});
}

std::string FitTitle(Canvas& canvas, std::string title, int width) {
    // The dots contain no blank, so the next round cuts them off together with the word before
    // them: "one two three" becomes "one two..." and then "one...".
    while (MeasureStyledText(canvas, g_defaultStyle, title).width > width) {
        const std::size_t blank = title.rfind(' ');
        // Cutting at a blank in front of the first word would leave nothing but dots.
        if (blank == std::string::npos || blank == 0)
            return {};
        title.replace(blank, std::string::npos, "...");
    }
    return title;
}

std::string FitCellText(Canvas& canvas, StyleWord style, std::string text, int width) {
    constexpr std::string_view kEllipsis = "...";
    const auto fits = [&](std::size_t kept) {
        const std::string shown = text.substr(0, kept) + std::string(kEllipsis);
        return MeasureStyledText(canvas, style, shown).width <= width;
    };
    if (MeasureStyledText(canvas, style, text).width <= width)
        return text;
    std::size_t kept = 0;
    // Halves the range between a length that fits and one known to be too wide; the full length
    // starts as too wide because the text failed even without dots. If 6 of 10 characters fit, it
    // tries 5, 7 and 6, and stops with 6 and 7 side by side.
    for (std::size_t tooMany = text.size(); kept + 1 < tooMany;) {
        const std::size_t middle = std::midpoint(kept, tooMany);
        (fits(middle) ? kept : tooMany) = middle;
    }
    // Keeps a blank from standing between the last word and the dots.
    while (kept > 0 && text[kept - 1] == ' ')
        --kept;
    return text.substr(0, kept) + std::string(kEllipsis);
}

void DrawListItem(QPainter& painter, const QRect& rect, const ListItem& item, bool selected) {
    CRow row(painter, rect, selected);
    const ListItemLayout layout = LayOut(item);
    // An empty marker draws nothing here, but LayOut has still moved the icon to the right for it.
    if (item.marker)
        row.PutText(layout.markerX, *item.marker, 1);
    row.PutIcon(layout.iconX, item.icon);
    row.PutText(layout.textX, layout.text);
}

int MeasureListItem(const ListItem& item) {
    const ListItemLayout layout = LayOut(item);
    return layout.textX + MeasureRowText(layout.text) + kMargin;
}

}  // namespace vexo
