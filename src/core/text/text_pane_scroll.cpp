// Scrolling the pane: by steps, to a hit and to a section.
#include <algorithm>

#include "core/text/text_pane.h"

namespace vexo {
namespace {

constexpr int kLinesAboveHit = 5;

// The steps that it takes to bring what is cut off into view.
int CountSteps(int excess, int step) {
    // Rounds up, so that a partly hidden rest gets a step of its own: an excess of 25 at 10 a step
    // gives 3. A negative excess, where all fits, gives 0.
    return std::max(0, (excess + step - 1) / step);
}

// The incoming `position` counts only for Track; the other codes replace it with one worked out
// from `range`. The clamp needs range.max to be at least 0, which both range getters ensure.
int GetScrollTarget(CTextPane::Scroll code, int position, const CTextPane::ScrollRange& range) {
    using enum CTextPane::Scroll;
    switch (code) {
        case LineBack: position = range.position - 1; break;
        case LineForward: position = range.position + 1; break;
        case PageBack: position = range.position - range.page; break;
        case PageForward: position = range.position + range.page; break;
        case Start: position = 0; break;
        case End: position = range.max; break;
        case Track: break;
    }
    return std::clamp(position, 0, range.max);
}

}  // namespace

// Without text the range comes from the height of the layout, with text from whole lines. A page
// is one line less than the pane shows, so that paging keeps a line in view, but at least 1.
CTextPane::ScrollRange CTextPane::GetVertRange() const {
    const int max = m_text.empty()
                        ? CountSteps(m_layout.size.height - m_textRect.Height(), m_nLineHeight)
                        : std::max(0, GetLineCount() - m_nVisibleLines);
    return {m_nTopLine, max, std::max(1, m_nVisibleLines - 1)};
}

CTextPane::ScrollRange CTextPane::GetHorzRange() const {
    return {m_nHorzOffset, CountSteps(m_layout.size.width - m_textRect.Width(), m_nAveCharWidth),
            std::max(1, m_textRect.Width() / m_nAveCharWidth - 1)};
}

void CTextPane::OnVScroll(Scroll code, int position) {
    const int line = GetScrollTarget(code, position, GetVertRange());
    if (line != m_nTopLine)
        ScrollToLine(line);
}

void CTextPane::OnHScroll(Scroll code, int position) {
    const int offset = GetScrollTarget(code, position, GetHorzRange());
    if (offset == m_nHorzOffset)
        return;
    m_nHorzOffset = offset;
    UpdateScrollRanges();
}

Point CTextPane::GetScrollPos() const {
    return {m_nHorzOffset * m_nAveCharWidth, m_nTopLine * m_nLineHeight};
}

void CTextPane::SetScrollPos(Point position) {
    // Pixels are cut down to whole steps. The offset is set before ScrollToLine, whose closing
    // UpdateScrollRanges then finds both values new.
    m_nHorzOffset = position.x / m_nAveCharWidth;
    ScrollToLine(position.y / m_nLineHeight);
}

void CTextPane::ScrollToLine(int line) {
    m_nTopLine = line;
    if (!m_layout.lines.empty())
        m_readingOffset = m_layout.lines[std::clamp(line, 0, GetLineCount() - 1)].start;
    UpdateScrollRanges();
}

bool CTextPane::HasHitBelow() const {
    return m_layout.lastHitLine >= m_nTopLine + m_nVisibleLines;
}

bool CTextPane::HasHitAbove() const {
    return m_layout.firstHitLine != kNoLine && m_layout.firstHitLine < m_nTopLine;
}

int CTextPane::NextHit() {
    if (!HasHitBelow())
        return m_layout.lastHitLine;
    int line = m_nTopLine + m_nVisibleLines;
    // The loop has no bound of its own. It relies on HasHitBelow and on the layout having set
    // hasHit for lastHitLine.
    while (!m_layout.lines[line].hasHit)
        ++line;
    ShowHit(line);
    return line;
}

int CTextPane::PrevHit() {
    if (!HasHitAbove())
        return m_layout.firstHitLine;
    int line = m_nTopLine - 1;
    while (!m_layout.lines[line].hasHit)
        --line;
    ShowHit(line);
    return line;
}

void CTextPane::ShowHit(int line) {
    // In a pane of 4 lines only 3 go above the hit, which keeps it on the last visible line.
    ScrollToLine(line - std::min(m_nVisibleLines - 1, kLinesAboveHit));
}

int CTextPane::GoToSection(int section) {
    // The search needs lines in ascending order of section. A section without lines leads to the
    // first line of a later one, or to the line count if there is none.
    const auto first = std::ranges::lower_bound(m_layout.lines, section, {}, &TextLine::section);
    const auto line = static_cast<int>(first - m_layout.lines.begin());
    ScrollToLine(line);
    return line;
}

int CTextPane::GetTopSection() const {
    return m_nTopLine < GetLineCount() ? m_layout.lines[m_nTopLine].section : 0;
}

}  // namespace vexo
