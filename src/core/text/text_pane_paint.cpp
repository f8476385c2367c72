// The pane on the screen, in the overview and on paper.
#include <algorithm>
#include <cstdint>
#include <span>

#include "core/text/style_font.h"
#include "core/text/text_pane.h"

namespace vexo {
namespace {

constexpr std::string_view kContinued = "- continued -";
constexpr StyleWord kContinuedStyle = MakeStyle(SF_ARIAL | SF_CENTER, -14);

int Scale(int value, int numerator, int denominator) {
    return static_cast<int>(std::int64_t{value} * numerator / std::max(1, denominator));
}

// The frame lies around the picture, but for its left edge.
void FramePicture(Canvas& canvas, const Rect& picture, const Rect& clip) {
    DrawFrame(canvas, {picture.left, picture.top - 1, picture.right + 1, picture.bottom + 1}, clip);
}

// Whether a line from `first` to before `end` shows anything: blank lines do not.
bool ShowsAnything(const TextLayout& layout, int first, int end) {
    const auto lines =
        std::span(layout.lines)
            .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
    return std::ranges::any_of(lines, [](const TextLine& line) { return line.columns > 0; }) ||
           std::ranges::any_of(layout.pictures, [&](const PlacedPicture& picture) {
               return picture.line >= first && picture.line < end;
           });
}

// At its own size.
void DrawPicture(Canvas& canvas, const Dib& dib, const Rect& target, const Rect& clip) {
    const Rect shown = target.Intersected(clip);
    if (shown.IsEmpty())
        return;
    DrawPackedDib(canvas, shown, dib, shown.Moved(-target.left, -target.top));
    FramePicture(canvas, target, clip);
}

// The left edge of a column, or the end of the line for a column beyond it.
int GetColumnX(Canvas& canvas, std::span<const StyledRun> runs, int column) {
    for (const StyledRun& run : runs) {
        if (column < std::ssize(run.characters))
            return run.x + CStyleFont(canvas, run.style).Measure(run.characters.substr(0, column));
        column -= static_cast<int>(run.characters.size());
    }
    return runs.back().x + runs.back().size.width;
}

}  // namespace

void CTextPane::Paint(Canvas& canvas, const Rect& area) const {
    canvas.FillRect(m_textRect, m_colors.back);

    const Point scroll = GetScrollPos();
    const Rect clip = m_text.empty() ? m_textRect : GetClipRect();
    for (const PlacedPicture& picture : m_layout.pictures) {
        DrawPicture(canvas, picture.dib,
                    picture.rect.Moved(m_textRect.left - scroll.x, m_textRect.top - scroll.y),
                    clip);
    }

    for (int line = m_nTopLine; line < GetLineCount() && GetLineY(line + 1) <= m_textRect.bottom;
         ++line) {
        if (GetLineY(line + 2) > area.top && GetLineY(line - 1) < area.bottom)
            PaintLine(canvas, line);
    }
}

// The selection is painted over the finished line, so that selecting moves no character.
void CTextPane::PaintLine(Canvas& canvas, int line) const {
    std::vector<StyledRun> runs = PlaceLine(line);
    const int y = GetLineY(line);
    const Rect clip = GetClipRect();
    DrawRuns(canvas, runs, y, m_colors, clip);
    if (runs.empty() || !HasSelection() || line < m_selStart.line || line > m_selEnd.line)
        return;

    const int first = line == m_selStart.line ? m_selStart.column : 0;
    const int end = line == m_selEnd.line ? m_selEnd.column : kAllColumns;
    const Rect box = clip.Intersected(
        {GetColumnX(m_canvas, runs, first), y, GetColumnX(m_canvas, runs, end), y + m_nLineHeight});
    canvas.FillRect(box, m_colors.text);
    for (StyledRun& run : runs)
        run.style |= SF_INVERSE;
    DrawRuns(canvas, runs, y, m_colors, box);
}

// Every y of the layout, its top margin included, is scaled alike, so that the last line ends
// inside the area.
void CTextPane::PaintOverview(Canvas& canvas) const {
    canvas.FillRect(m_textRect, m_colors.back);

    const Size whole = m_layout.size;
    const auto toX = [&](int x) {
        return m_textRect.left + Scale(x, m_textRect.Width(), whole.width);
    };
    const auto toY = [&](int y) {
        return m_textRect.top + Scale(y, m_textRect.Height(), whole.height);
    };

    for (const auto& [dib, line, rect] : m_layout.pictures) {
        const Rect target{toX(rect.left), toY(rect.top), toX(rect.right), toY(rect.bottom)};
        DrawPackedDib(canvas, target, dib, dib->GetRect());
        FramePicture(canvas, target, m_textRect);
    }

    const Size lineSize{whole.width, m_nLineHeight};
    const Rect lineRect = Rect::At({}, lineSize);
    for (int line = 0; line < GetLineCount(); ++line) {
        const int top = toY(kTextTopMargin + line * m_nLineHeight);
        const int bottom = toY(kTextTopMargin + (line + 1) * m_nLineHeight);
        const Rect target{m_textRect.left, top, m_textRect.right, std::max(bottom, top + 1)};
        canvas.DrawStretched(lineSize, target, [&] {
            DrawRuns(canvas, PlaceLine(line, 0, lineRect), 0, m_colors, lineRect);
        });
    }
}

int CTextPane::Print(int topLine) {
    const int end = FindPageEnd(topLine);
    // The first line of the area is left to the page header, or parts one text from the last.
    const auto toY = [&](int line) {
        return m_textRect.top + kTextTopMargin + (line - topLine + 1) * m_nLineHeight;
    };

    for (const auto& [dib, line, rect] : m_layout.pictures) {
        if (line >= topLine && line < end)
            DrawPicture(m_canvas, dib, rect.Moved(m_textRect.left, toY(line) - rect.top),
                        m_textRect);
    }
    for (int line = topLine; line < end; ++line) {
        DrawRuns(m_canvas, PlaceLine(line, m_textRect.left, m_textRect), toY(line), m_colors,
                 m_textRect);
    }

    // Only under a page that the text goes on from: one that leaves all of it to the next page
    // ends with the text before it, and blank lines left over end the text here.
    const bool goesOn = end > topLine && ShowsAnything(m_layout, end, GetLineCount());
    if (goesOn) {
        StyleWord style = kContinuedStyle;
        DrawStyledRun(m_canvas, style, {m_textRect.left, m_textRect.bottom}, kContinued,
                      kAllColumns, m_colors, m_textRect);
    } else {
        m_textRect.top = toY(end);
    }
    m_pageIsEmpty = false;
    return (end > topLine && !goesOn ? GetLineCount() : end) - topLine;
}

// The first line that the page does not take. A page does not end inside a keep block: it ends
// before the block, which then starts the next page and is split there only when it is longer than
// a page. A block that starts the text below another one takes the text to the next page; so does
// one below blank lines alone, which would leave a page with nothing of the text on it.
int CTextPane::FindPageEnd(int topLine) const {
    const int end = topLine + std::max(CountPageLines(m_textRect), m_pageIsEmpty ? 1 : 0);
    const int count = GetLineCount();
    if (end >= count)
        return std::max(topLine, count);
    const auto keeps = [&](int line) { return m_layout.lines[line].keepWithNext; };
    if (end == 0 || !keeps(end - 1))
        return end;

    int first = end - 1;
    while (first > topLine && keeps(first - 1))
        --first;
    if (ShowsAnything(m_layout, topLine, first))
        return first;
    return m_pageIsEmpty ? end : topLine;
}

int CTextPane::CountPageLines(const Rect& area) const {
    return (area.Height() - kTextTopMargin) / m_nLineHeight - 1;
}

}  // namespace vexo
