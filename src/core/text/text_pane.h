#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text/bitmap.h"
#include "core/text/styled_run.h"
#include "core/text/text_layout.h"
#include "platform/canvas.h"

namespace vexo {

struct TextPos {
    int column = 0;
    int line = 0;

    bool operator==(const TextPos&) const = default;
    auto operator<=>(const TextPos& other) const {
        return std::tie(line, column) <=> std::tie(other.line, other.column);
    }
};

// The window that a pane is shown in.
class TextPaneOwner {
public:
    virtual ~TextPaneOwner() = default;

    // Asks for a later CTextPane::Paint of the area.
    virtual void Invalidate(const Rect& area) = 0;

    // The position or the range of either direction may have changed.
    virtual void OnScrollChanged() = 0;
};

// One area of styled text and pictures, on the screen or on a printer: lays it out, paints it,
// scrolls it and keeps its selection. Resize comes first, then Layout for each text shown.
class CTextPane {
public:
    enum class Scroll { LineBack, LineForward, PageBack, PageForward, Track, Start, End };

    // In lines or in average characters.
    struct ScrollRange {
        int position = 0;
        int max = 0;
        int page = 1;
    };

    enum class HitResult { NoText, Found, Left, Above, Below, Right };
    struct Hit {
        HitResult result = HitResult::NoText;
        TextPos pos;
    };

    struct Selection {
        std::string_view text;  // with its codes; lives until the next Layout
        StyleWord style = 0;    // in force at its first byte
    };

    enum class PickResult { Nothing, Term, Link, Word };
    struct Pick {
        PickResult result = PickResult::Nothing;
        std::string text;  // a term or word without its codes, or a link's target

        bool operator==(const Pick&) const = default;
    };

    // `canvas` measures, and on a printer also draws. It and the owner must outlive the pane.
    // The line height is that of g_textMetric now.
    explicit CTextPane(Canvas& canvas, TextColors colors = {}, TextPaneOwner* owner = nullptr);

    void SetTextColor(Color color);
    void SetBackColor(Color color);

    // Leaves the lines as they are. Without `wholeLines`, one that is cut off counts as visible.
    // On a printer this starts a page.
    void Resize(const Rect& textRect, bool wholeLines = true);
    [[nodiscard]] const Rect& GetTextRect() const { return m_textRect; }

    // Shows a new text from its start, or without one the first picture alone, and returns its
    // size. A width of 0 is that of the text area.
    Size Layout(std::string text, std::vector<Dib> pictures = {}, int width = 0);
    // Breaks the same text anew and stays at the words that were last scrolled to the top.
    Size Reflow(int width = 0);

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    [[nodiscard]] const TextLayout& GetLayout() const { return m_layout; }
    [[nodiscard]] int GetLineCount() const { return static_cast<int>(m_layout.lines.size()); }
    [[nodiscard]] int GetLineHeight() const { return m_nLineHeight; }

    // Painting.

    // Paints at least what lies in `area`.
    void Paint(Canvas& canvas, const Rect& area) const;
    // The whole layout, shrunk into the text area.
    void PaintOverview(Canvas& canvas) const;
    // Prints as many lines from `topLine` on as the page takes, at least one on an empty page, and
    // returns their number, with the blank lines that end the text when nothing else follows. The
    // page is then marked as continued or, if the text is at its end, the text area starts below
    // it, ready for the next text.
    int Print(int topLine);

    // Scrolling.

    // `position` counts for Scroll::Track alone.
    void OnVScroll(Scroll code, int position = 0);
    void OnHScroll(Scroll code, int position = 0);
    [[nodiscard]] ScrollRange GetVertRange() const;
    [[nodiscard]] ScrollRange GetHorzRange() const;
    [[nodiscard]] int GetTopLine() const { return m_nTopLine; }

    // In pixels.
    [[nodiscard]] Point GetScrollPos() const;
    void SetScrollPos(Point position);

    // These bring the nearest hit outside the visible lines into view and return its line. If there
    // is none they return the last or first hit line, or kNoLine.
    int NextHit();
    int PrevHit();
    [[nodiscard]] bool HasHitBelow() const;
    [[nodiscard]] bool HasHitAbove() const;

    // Scrolls towards the first line of that section or a later one and returns it; the line count
    // if there is none.
    int GoToSection(int section);
    [[nodiscard]] int GetTopSection() const;

    // Selecting and picking.

    [[nodiscard]] Hit HitTest(Point point) const;

    // These say whether the point lay on the text. A point above or below it scrolls by one line.
    bool BeginSelection(Point point);
    bool ExtendSelection(Point point);
    void EndSelection() { m_nSelState = SelState::None; }

    [[nodiscard]] bool HasSelection() const { return m_selStart < m_selEnd; }
    [[nodiscard]] Selection GetSelectedText() const;

    [[nodiscard]] Pick PickTerm(Point point) const;

    // The number of bytes that hold the first `count` columns.
    [[nodiscard]] static std::size_t SkipColumns(std::string_view line, int count);

private:
    enum class SelState { None, StartMoves, EndMoves };

    void UpdateScrollRanges();
    void Invalidate(const Rect& area) const;
    void InvalidateLines(int first, int last) const;

    [[nodiscard]] int GetLineY(int line) const;
    // The runs of a line where the screen shows them.
    [[nodiscard]] std::vector<StyledRun> PlaceLine(int line) const;
    [[nodiscard]] std::vector<StyledRun> PlaceLine(int line, int left, const Rect& centerIn) const;
    [[nodiscard]] Rect GetClipRect() const;
    [[nodiscard]] std::size_t GetOffset(TextPos pos) const;

    void PaintLine(Canvas& canvas, int line) const;
    [[nodiscard]] int FindPageEnd(int topLine) const;
    // Below the line that is left to the page header.
    [[nodiscard]] int CountPageLines(const Rect& area) const;

    void ScrollToLine(int line);
    void ShowHit(int line);

    Canvas& m_canvas;
    TextPaneOwner* m_pOwner;
    TextColors m_colors;
    int m_nLineHeight;
    int m_nAveCharWidth;

    std::string m_text;
    std::vector<Dib> m_pictures;
    TextLayout m_layout;

    Rect m_textRect;
    int m_nVisibleLines = 1;
    int m_nTopLine = 0;
    int m_nHorzOffset = 0;
    // Where the top line started after the last scroll. Reflowing leaves it alone, so that the
    // position does not creep while a window is dragged to another size.
    std::size_t m_readingOffset = 0;
    bool m_pageIsEmpty = true;

    TextPos m_selStart;
    TextPos m_selEnd;
    SelState m_nSelState = SelState::None;
};

}  // namespace vexo
