// What lies under the mouse: positions, the selection, terms, links and words.
#include <algorithm>
#include <optional>

#include "core/text/style_font.h"
#include "core/text/text_pane.h"
#include "core/text/text_token.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// One column of a line.
struct Cell {
    // Points into the characters that the run views, not into a copy, so a cell outlives its run
    // but not the text.
    const char* byte = nullptr;
    bool isSymbol = false;  // the arrows of the Symbol face have the bytes of the guillemets
};

using Cells = std::vector<Cell>;

Cells GetCells(std::span<const StyledRun> runs) {
    Cells cells;
    for (const StyledRun& run : runs) {
        for (const char& byte : run.characters)
            cells.push_back({&byte, (run.style & (SF_SYMBOL | SF_SYMZWP)) != 0});
    }
    return cells;
}

// A column owns the pixels before its right edge: with a run at x 10 and characters 8 wide, 17
// gives column 0 and 18 gives column 1. Anything left of the run gives its first column, and an x
// beyond the last character gives the number of columns, which is one past the last cell.
int FindColumn(Canvas& canvas, std::span<const StyledRun> runs, int x) {
    int column = 0;
    for (const StyledRun& run : runs) {
        const CStyleFont font(canvas, run.style);
        int right = run.x;
        for (const char& byte : run.characters) {
            right += font.Measure({&byte, 1});
            if (x < right)
                return column;
            ++column;
        }
    }
    return column;
}

bool IsGuillemet(const Cell& cell) {
    return !cell.isSymbol && (*cell.byte == kTermOpen || *cell.byte == kTermClose);
}

// Either guillemet belongs to the term that it encloses.
std::optional<std::string> FindTerm(const Cells& cells, Cells::const_iterator at) {
    if (at == cells.end())
        return std::nullopt;
    // The backward search starts just before `split`, the forward search at it. Stepping over an
    // opening guillemet lets the backward search find it; a closing one is found by the forward
    // search. In «a» b «c», a hit on b meets a closing guillemet first on the way back and so
    // finds no term.
    const auto split = IsGuillemet(*at) && *at->byte == kTermOpen ? at + 1 : at;
    const auto open = std::find_if(std::reverse_iterator(split), cells.rend(), IsGuillemet);
    const auto close = std::find_if(split, cells.end(), IsGuillemet);
    if (open == cells.rend() || *open->byte != kTermOpen || close == cells.end() ||
        *close->byte != kTermClose)
        return std::nullopt;
    // The range runs through the text itself, so it also holds the codes between the cells, which
    // no cell shows.
    return StripMarkup({open->byte + 1, close->byte});
}

// The target of the link whose visible text holds the byte at `offset`.
std::optional<std::string> FindLinkTarget(std::string_view text, std::size_t offset) {
    const std::string opening = StyleCode(TS_LINK);
    const std::size_t open = text.rfind(opening, offset);
    // Without an opening code `open` is npos, the search from there also yields npos, and the
    // check below returns nothing. A link that closes before `offset` is refused as well.
    const std::size_t close = text.find(StyleCode(TS_LINKEND), open);
    if (close == std::string_view::npos || close < offset)
        return std::nullopt;
    const std::size_t start = open + opening.size();
    std::string target(text.substr(start, SkipLinkTarget(text, start) - start));
    if (target.ends_with('|'))
        target.pop_back();
    return target;
}

std::string FindWord(const Cells& cells, Cells::const_iterator at) {
    const auto endsWord = [](const Cell& cell) {
        return IsBlank(*cell.byte) || IsPunct(*cell.byte);
    };
    if (at != cells.end() && endsWord(*at))
        return {};
    std::string word;
    // base() of the backward hit is the cell after it, the start of the word: in "go home", a hit
    // on the m stops at the blank and starts at the h. Where `at` is the end, the result is the
    // word that ends the line, if one does.
    auto cell = std::find_if(std::reverse_iterator(at), cells.rend(), endsWord).base();
    for (; cell != cells.end() && !endsWord(*cell); ++cell)
        word += *cell->byte;
    return word;
}

}  // namespace

// The vertical tests come first, so a point both above and left of the text counts as Above. Only
// a Found result carries a position.
CTextPane::Hit CTextPane::HitTest(Point point) const {
    if (point.y < m_textRect.top)
        return {HitResult::Above};
    if (point.y >= m_textRect.bottom)
        return {HitResult::Below};
    if (point.x < m_textRect.left)
        return {HitResult::Left};
    if (point.x >= m_textRect.right)
        return {HitResult::Right};
    if (m_layout.lines.empty())
        return {HitResult::NoText};

    // Points above the first row or below the last whole one count for the nearest row, and those
    // under the last line of text count for that line. The clamp needs at least one visible line.
    const int row =
        std::clamp((point.y - GetLineY(m_nTopLine)) / m_nLineHeight, 0, m_nVisibleLines - 1);
    const int line = std::min(m_nTopLine + row, GetLineCount() - 1);
    return {HitResult::Found, {FindColumn(m_canvas, PlaceLine(line), point.x), line}};
}

bool CTextPane::BeginSelection(Point point) {
    // The old lines must be invalidated before the bounds are overwritten below.
    if (HasSelection())
        InvalidateLines(m_selStart.line, m_selEnd.line);
    const Hit hit = HitTest(point);
    const bool found = hit.result == HitResult::Found;
    m_selStart = m_selEnd = hit.pos;
    m_nSelState = found ? SelState::EndMoves : SelState::None;
    return found;
}

bool CTextPane::ExtendSelection(Point point) {
    if (m_nSelState == SelState::None)
        return false;
    // Each call with the mouse outside scrolls by one line, then moves the point back inside, as
    // HitTest would otherwise report Below or Above. The x is left alone, so a point beside the
    // text ends in false with the selection unchanged.
    if (point.y >= m_textRect.bottom) {
        OnVScroll(Scroll::LineForward);
        point.y = m_textRect.bottom - 1;
    } else if (point.y < m_textRect.top) {
        OnVScroll(Scroll::LineBack);
        point.y = m_textRect.top + 1;
    }
    const auto [result, pos] = HitTest(point);
    if (result != HitResult::Found)
        return false;

    const bool endMoves = m_nSelState == SelState::EndMoves;
    // The anchor is the end that stays. With the anchor at column 10, a move to column 4 selects 4
    // to 10 and sets StartMoves; a later move to 12 takes 10 from m_selEnd and selects 10 to 12.
    const TextPos anchor = endMoves ? m_selStart : m_selEnd;
    const TextPos previous = endMoves ? m_selEnd : m_selStart;
    m_selStart = std::min(anchor, pos);
    m_selEnd = std::max(anchor, pos);
    m_nSelState = pos < anchor ? SelState::StartMoves : SelState::EndMoves;
    // Only lines between the old and the new place of the moving end can look different.
    if (pos != previous)
        InvalidateLines(std::min(pos.line, previous.line), std::max(pos.line, previous.line));
    return true;
}

CTextPane::Selection CTextPane::GetSelectedText() const {
    if (!HasSelection())
        return {};
    const std::string_view text = m_text;
    const std::size_t start = GetOffset(m_selStart);
    const TextLine& line = m_layout.lines[m_selStart.line];
    StyleWord style = line.style;
    // Replays the codes from the start of the line, whose style is known, to get the style in
    // force at the first selected character.
    for (std::size_t at = line.start; at < start;) {
        const TextToken token = ReadToken(text, at);
        style = ApplyToken(token, style, m_canvas.IsPrinting());
        at = token.next;
    }
    return {text.substr(start, GetOffset(m_selEnd) - start), style};
}

CTextPane::Pick CTextPane::PickTerm(Point point) const {
    const auto [result, pos] = HitTest(point);
    if (result != HitResult::Found)
        return {};
    const Cells cells = GetCells(PlaceLine(pos.line));
    // The column may equal the number of cells, so `at` can be the end and must be checked before
    // it is read.
    const auto at = cells.begin() + pos.column;

    if (std::optional<std::string> term = FindTerm(cells, at))
        return {PickResult::Term, std::move(*term)};
    if (at != cells.end()) {
        if (std::optional<std::string> target = FindLinkTarget(m_text, at->byte - m_text.data()))
            return {PickResult::Link, std::move(*target)};
    }
    std::string word = FindWord(cells, at);
    return word.empty() ? Pick{} : Pick{PickResult::Word, std::move(word)};
}

}  // namespace vexo
