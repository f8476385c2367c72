// The pane's size, layout and geometry.
#include "core/text/text_pane.h"

#include <algorithm>
#include <utility>

#include "core/base/settings.h"
#include "core/text/text_token.h"

namespace vexo {

CTextPane::CTextPane(Canvas& canvas, TextColors colors, TextPaneOwner* owner)
    : m_canvas(canvas),
      m_pOwner(owner),
      m_colors(colors),
      m_nLineHeight(g_textMetric.tmHeight + kLineSpacing),
      m_nAveCharWidth(std::max(1, g_textMetric.tmAveCharWidth)) {}

void CTextPane::SetTextColor(Color color) {
    // A colour changes no widths, so painting again is enough.
    m_colors.text = color;
    Invalidate(m_textRect);
}

void CTextPane::SetBackColor(Color color) {
    m_colors.back = color;
    Invalidate(m_textRect);
}

void CTextPane::Resize(const Rect& textRect, bool wholeLines) {
    m_textRect = textRect;
    m_pageIsEmpty = true;
    // Rounds down for whole lines and up otherwise. For a height of 100 and lines of 16, that is
    // 96 / 16 = 6 or 115 / 16 = 7.
    const int room = textRect.Height() + (wholeLines ? -kTextTopMargin : m_nLineHeight - 1);
    m_nVisibleLines = std::max(1, room / m_nLineHeight);
    UpdateScrollRanges();
}

Size CTextPane::Layout(std::string text, std::vector<Dib> pictures, int width) {
    m_text = std::move(text);
    m_pictures = std::move(pictures);
    // Reset before Reflow, which would otherwise look for the old text's reading position in the
    // new one.
    m_nTopLine = 0;
    m_nHorzOffset = 0;
    m_readingOffset = 0;
    return Reflow(width);
}

Size CTextPane::Reflow(int width) {
    // The selection is kept as lines and columns, which mean other characters once the lines are
    // broken anew.
    m_selStart = m_selEnd = {};
    m_nSelState = SelState::None;
    m_layout = LayOutText(m_canvas, m_text, m_pictures, width != 0 ? width : m_textRect.Width(),
                          m_nLineHeight);

    // Empty lines beside a picture share their start with the line below: take the first of them.
    const std::vector<TextLine>& lines = m_layout.lines;
    auto top = std::ranges::upper_bound(lines, m_readingOffset, {}, &TextLine::start);
    if (top != lines.begin())
        top = std::ranges::lower_bound(lines, std::prev(top)->start, {}, &TextLine::start);
    if (!lines.empty())
        m_nTopLine = static_cast<int>(top - lines.begin());
    UpdateScrollRanges();
    return m_layout.size;
}

// Stops right behind the last counted column, so codes before that column are included and codes
// after it are not. A count beyond the line gives the line's whole length.
std::size_t CTextPane::SkipColumns(std::string_view line, int count) {
    std::size_t at = 0;
    while (count > 0 && at < line.size()) {
        const TextToken token = ReadToken(line, at);
        count -= token.FillsColumn() ? 1 : 0;
        at = token.next;
    }
    return at;
}

void CTextPane::UpdateScrollRanges() {
    // Both ranges depend on the layout and the text area, so this runs after either changes.
    // std::clamp needs a max of at least 0.
    m_nTopLine = std::clamp(m_nTopLine, 0, GetVertRange().max);
    m_nHorzOffset = std::clamp(m_nHorzOffset, 0, GetHorzRange().max);
    Invalidate(m_textRect);
    if (m_pOwner)
        m_pOwner->OnScrollChanged();
}

void CTextPane::Invalidate(const Rect& area) const {
    if (m_pOwner)
        m_pOwner->Invalidate(area);
}

void CTextPane::InvalidateLines(int first, int last) const {
    // Raised and lowered characters reach into the lines around.
    const int reach = m_nLineHeight / 4;
    // Here `last` is included, hence the top of the line after it.
    const Rect lines{m_textRect.left, GetLineY(first) - reach, m_textRect.right,
                     GetLineY(last + 1) + reach};
    Invalidate(lines.Intersected(m_textRect));
}

int CTextPane::GetLineY(int line) const {
    // Lines scrolled off the top get a position above the text area.
    return m_textRect.top + kTextTopMargin + (line - m_nTopLine) * m_nLineHeight;
}

Rect CTextPane::GetClipRect() const {
    return {m_textRect.left + 1, m_textRect.top + 1, m_textRect.right, m_textRect.bottom - 1};
}

std::vector<StyledRun> CTextPane::PlaceLine(int line) const {
    // The centring area moves with the scroll position, so that centred text scrolls along with
    // the rest.
    const Rect scrolled = GetClipRect().Moved(-GetScrollPos().x, 0);
    return PlaceLine(line, scrolled.left, scrolled);
}

std::vector<StyledRun> CTextPane::PlaceLine(int line, int left, const Rect& centerIn) const {
    const TextLine& textLine = m_layout.lines[line];
    // A copy, because PlaceRuns moves the style on, while the layout must keep the one at the
    // line's start. The runs returned point into m_text and are good only while it is unchanged.
    StyleWord style = textLine.style;
    return PlaceRuns(m_canvas, style, left + textLine.indent, textLine.In(m_text), kAllColumns,
                     centerIn);
}

// Turns a line and column into a byte position in m_text. The line must exist, which rules out a
// layout that is a picture alone.
std::size_t CTextPane::GetOffset(TextPos pos) const {
    const TextLine& line = m_layout.lines[pos.line];
    return line.start + SkipColumns(line.In(m_text), pos.column);
}

}  // namespace vexo
