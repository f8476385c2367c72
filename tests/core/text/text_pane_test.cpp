#include "core/text/text_pane.h"

#include "core/base/settings.h"
#include "core/text/plain_text.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/styled_text.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scroll = CTextPane::Scroll;
using Picture = CRecordingCanvas::Picture;

constexpr int kLine = CRecordingCanvas::kLineHeight;

class TextPane : public CSandboxTest, public TextPaneOwner {
protected:
    TextPane() { SetRows(20); }

    // Keeps only the latest area, so a test must check it before its next call to the pane.
    void Invalidate(const Rect& area) override { m_invalid = area; }
    void OnScrollChanged() override {}

    void SetRows(int rows, int width = 400) {
        // The first row starts 4 pixels down, so 20 rows make a pane from y 200 to 564. The
        // printing tests call this again to begin a fresh page.
        m_pane.Resize(Rect::At({100, 200}, {width, 4 + rows * kLine}));
    }
    // The middle of a cell of the window.
    static Point At(int column, int row) { return {112 + column * 10, 212 + row * kLine}; }

    // Leaves the drag open, so a test can go on moving the end while the anchor stays at the first
    // point.
    void Select(Point from, Point to) {
        EXPECT_TRUE(m_pane.BeginSelection(from));
        EXPECT_TRUE(m_pane.ExtendSelection(to));
    }
    std::vector<std::string> Paint() {
        m_pane.Paint(m_canvas, m_pane.GetTextRect());
        return m_canvas.TakeLines();
    }

    CRecordingCanvas m_canvas;
    // The pane is built with the canvas, so m_canvas must stay declared before it.
    CTextPane m_pane{m_canvas, {kNavy, kWhite}, this};
    Rect m_invalid;
};

TEST_F(TextPane, ScrollsWithinItsText) {
    m_pane.Layout(NumberedLines(0, 100));
    // With 20 rows a page step moves 19 lines, and the last top line is 100 - 20 = 80. Each step
    // starts where the one before ended: PageBack goes from 80 to 61.
    const std::pair<Scroll, int> kSteps[] = {
        {Scroll::LineBack, 0},  {Scroll::PageForward, 19}, {Scroll::PageForward, 38},
        {Scroll::LineBack, 37}, {Scroll::End, 80},         {Scroll::LineForward, 80},
        {Scroll::PageBack, 61}, {Scroll::Track, 7},        {Scroll::Start, 0}};
    for (const auto& [code, top] : kSteps) {
        // The 7 goes with each code, but only Track heeds it.
        m_pane.OnVScroll(code, 7);
        EXPECT_EQ(m_pane.GetTopLine(), top);
    }
    m_pane.Layout("short");
    m_pane.OnVScroll(Scroll::End);
    EXPECT_EQ(m_pane.GetTopLine(), 0);
}

TEST_F(TextPane, PaintsOnlyWholeVisibleLinesAndThePartOfAPictureAmongThem) {
    // One pixel short of three rows, so two lines count as visible.
    m_pane.Resize({100, 200, 500, 200 + 4 + 3 * kLine - 1});
    m_pane.Layout(PictureCode('1') + NumberedLines(0, 9), {MakePicture(50, 60)});
    m_pane.OnVScroll(Scroll::Track, 2);
    EXPECT_THAT(Paint(), ElementsAre("2", "3"));
    // Two lines of scrolling move the picture's top from 204 to 168. It shows from y 201 down, so
    // 33 of its rows are cut off and the other 27 reach 228.
    EXPECT_THAT(m_canvas.pictures, ElementsAre(Picture{{0, 33, 50, 60}, {106, 201, 156, 228}}));
}

TEST_F(TextPane, ScrollsToTheFarCornerOfAPictureAlone) {
    m_pane.Resize({0, 0, 100, 91}, false);
    EXPECT_EQ(m_pane.Layout("", {MakePicture(109, 100)}), (Size{109, 100}));
    m_pane.OnVScroll(Scroll::End);
    m_pane.OnHScroll(Scroll::End);
    // Each way 9 pixels do not fit. The position goes past that, to 10 across and a whole line of
    // 18 down, so the picture's last column and row come into view.
    EXPECT_EQ(m_pane.GetScrollPos(), (Point{10, kLine}));
    Paint();
    EXPECT_THAT(m_canvas.pictures, ElementsAre(Picture{{10, 18, 109, 100}, {0, 0, 99, 82}}));
    EXPECT_EQ(m_pane.HitTest({5, 5}).result, CTextPane::HitResult::NoText);
}

TEST_F(TextPane, OverviewShowsEveryLineWhereverItIsScrolled) {
    m_pane.Resize({0, 0, 100, 400});
    m_pane.Layout(NumberedLines(0, 100) + PictureCode('1') + NumberedLines(100, 200),
                  {MakePicture(158, 180)}, 400);
    m_pane.SetScrollPos({50, 900});
    m_pane.PaintOverview(m_canvas);
    ASSERT_EQ(m_canvas.stretches.size(), 200U);
    EXPECT_EQ(m_canvas.stretches[100], (Rect{0, 200, 100, 202}));
    EXPECT_EQ(m_canvas.stretches.back(), (Rect{0, 398, 100, 400}));
    EXPECT_EQ(m_canvas.texts[100].corner, (Point{170, 0}));
    EXPECT_THAT(m_canvas.pictures, ElementsAre(Picture{{0, 0, 158, 180}, {2, 200, 79, 220}}));
}

TEST_F(TextPane, StepsThroughHits) {
    const std::string hit = Styled(TS_HIT, "hit");
    m_pane.Layout(NumberedLines(0, 3) + hit + NumberedLines(3, 40) + hit + NumberedLines(40, 98) +
                  hit + NumberedLines(98, 100));
    EXPECT_FALSE(m_pane.HasHitAbove());
    for (const auto& [line, top] : {std::pair{40, 35}, {98, 80}, {98, 80}}) {
        EXPECT_EQ(m_pane.NextHit(), line);
        EXPECT_EQ(m_pane.GetTopLine(), top);
    }
    EXPECT_FALSE(m_pane.HasHitBelow());
    for (const auto& [line, top] : {std::pair{40, 35}, {3, 0}, {3, 0}}) {
        EXPECT_EQ(m_pane.PrevHit(), line);
        EXPECT_EQ(m_pane.GetTopLine(), top);
    }

    SetRows(3);
    EXPECT_EQ(m_pane.NextHit(), 3);
    EXPECT_EQ(m_pane.NextHit(), 40);
    // Five lines above the hit would push it out of three rows, so just the two that fit are kept.
    EXPECT_THAT(Paint(), ElementsAre("38", "39", "hit40"));

    m_pane.Layout("none");
    EXPECT_EQ(m_pane.NextHit(), kNoLine);
    EXPECT_EQ(m_pane.PrevHit(), kNoLine);
}

TEST_F(TextPane, GoesToSections) {
    m_pane.Layout(NumberedLines(0, 100));
    EXPECT_EQ(m_pane.GoToSection(30), 30);
    EXPECT_EQ(m_pane.GetTopSection(), 30);
    // A number past the end is cut to 100, while the view stops at 80.
    EXPECT_EQ(m_pane.GoToSection(500), 100);
    EXPECT_EQ(m_pane.GetTopSection(), 80);
}

TEST_F(TextPane, ReflowsWithoutLosingTheReadingPosition) {
    std::string text;
    for (int word = 1000; word < 1400; ++word)
        text += std::to_string(word) + ' ';
    SetRows(2);
    m_pane.Layout(text);
    m_pane.OnVScroll(Scroll::Track, 20);
    // At 50000 the whole text is one line, yet the next width must find 1140 again, so remembering
    // a line number would not be enough.
    for (const int width : {130, 900, 270, 50000, 333, 400}) {
        SetRows(2, width);
        m_pane.Reflow();
        EXPECT_THAT(Paint().front(), testing::HasSubstr("1140")) << width;
    }
    EXPECT_EQ(m_pane.GetTopLine(), 20);
}

TEST_F(TextPane, HitTestFindsTheCharacterThatIsDrawnThere) {
    using enum CTextPane::HitResult;
    m_pane.Layout(PictureCode('1') + "beside\r\n" + Styled(TS_CENTER, "middle") + "\r\n" +
                      Styled(TS_ITALIC, std::string(30, 'i')),
                  {MakePicture(44, 10)});
    // Text beside the 44 pixel picture starts at x 156, so At(7, 0), x 182, is in its third
    // character. At(35, 9) is below the last line and gives the end of the text. The right and
    // bottom edges, 500 and 564, are already outside.
    const struct {
        Point point;
        CTextPane::HitResult result;
        TextPos pos;
    } kCases[] = {{At(7, 0), Found, {2, 0}},   {At(17, 1), Found, {1, 1}},
                  {At(25, 2), Found, {25, 2}}, {At(35, 9), Found, {30, 2}},
                  {{99, 210}, Left, {}},       {{500, 210}, Right, {}},
                  {{0, 199}, Above, {}},       {{0, 564}, Below, {}}};
    for (const auto& [point, result, pos] : kCases)
        EXPECT_THAT(m_pane.HitTest(point), testing::FieldsAre(result, pos)) << point.x;
}

// Copy all and Save take a document's plain text: it must hold what the pane shows of it.
TEST_F(TextPane, DrawsWhatThePlainTextHolds) {
    const std::string_view kTexts[] = {
        "Mid \x1D"
        "1 line code",
        "\x1D"
        "1Caption\r\n\x1D"
        "2 after a picture \x1D"
        "3",
        "a\x19\rb\x19\nc\x19\td",
        "\x1C\x02Bold\x1C\x02 and \x19\x1C\x19x",
    };
    for (const std::string_view text : kTexts) {
        m_pane.Layout(std::string(text));
        // Each text must fit the pane: a wrapped line would add a break that the plain text lacks.
        std::string drawn;
        for (const std::string& line : Paint())
            drawn += (drawn.empty() ? "" : "\r\n") + line;
        EXPECT_EQ(drawn, MarkupToPlainText(text)) << testing::PrintToString(text);
    }
}

TEST_F(TextPane, SelectsInBothDirectionsFromItsAnchor) {
    m_pane.Layout("first line\r\n5 " + Styled(TS_SYMBOL, "abm") + "g\r\nlast line");
    Select(At(4, 1), At(4, 2));
    EXPECT_EQ(m_pane.GetSelectedText().text, "m" + StyleCode(TS_SYMBOL) + "g\r\nlast");
    EXPECT_EQ(m_pane.GetSelectedText().style, g_defaultStyle | SF_SYMBOL);
    EXPECT_EQ(m_invalid, (Rect{100, 218, 500, 262}));

    // The end moves above the anchor, so the selection now stops before the m that it began with.
    m_pane.ExtendSelection(At(6, 0));
    m_pane.EndSelection();
    EXPECT_FALSE(m_pane.ExtendSelection(At(0, 0)));
    EXPECT_EQ(m_pane.GetSelectedText().text, "line\r\n5 " + StyleCode(TS_SYMBOL) + "ab");
    EXPECT_EQ(m_pane.GetSelectedText().style, g_defaultStyle);

    // A start outside the text is refused, but still clears the selection.
    EXPECT_FALSE(m_pane.BeginSelection({0, 210}));
    EXPECT_EQ(m_pane.GetSelectedText().text, "");
}

TEST_F(TextPane, PaintsTheSelectionInverse) {
    m_pane.Layout("0123456\r\n" + StyleCode(TS_RESET) + "0123\r\n0123456\r\n0123");
    Select(At(3, 0), At(5, 2));
    m_pane.Paint(m_canvas, m_pane.GetTextRect());
    const std::vector<Rect> boxes{{137, 204, 177, 222}, {107, 222, 147, 240}, {107, 240, 157, 258}};
    std::vector<Rect> inverse;
    for (const auto& text : m_canvas.texts) {
        if (text.color == kWhite)
            inverse.push_back(text.clip);
    }
    EXPECT_EQ(inverse, boxes);
    for (const Rect& box : boxes)
        EXPECT_THAT(m_canvas.fills, testing::Contains(CRecordingCanvas::Fill{box, kNavy}));
}

TEST_F(TextPane, DraggingPastAnEdgeScrolls) {
    SetRows(2);
    m_pane.Layout(NumberedLines(0, 9));
    Select(At(0, 1), At(5, 7));
    m_pane.ExtendSelection(At(5, 7));
    EXPECT_EQ(StripMarkup(m_pane.GetSelectedText().text), "1\r\n2\r\n3");
    // The view goes back one line and the end lands on the anchor's own line, which leaves its
    // single character.
    m_pane.ExtendSelection(At(5, -3));
    EXPECT_EQ(m_pane.GetTopLine(), 1);
    EXPECT_EQ(StripMarkup(m_pane.GetSelectedText().text), "1");
}

TEST_F(TextPane, PicksTermsLinksAndWords) {
    using enum CTextPane::PickResult;
    SetRows(9, 252);
    // The second link starts at column 7 and its 22 characters cannot fit in 252 pixels, so it
    // goes on in row 2 and must give the same target there. In the last line the marks are in the
    // symbol style and enclose no term.
    m_pane.Layout("see " + Styled(TS_NOBREAK, "\xAB\1Table " + Styled(TS_HIT, "2") + "\xBB") +
                  " na\xEFve, x\r\n" + MakeLink("11|2a", "one") + " or " +
                  MakeLink("12|3b|4", "a long link that wraps") + "\r\n" +
                  Styled(TS_SYMBOL, "\xAB") + " a " + Styled(TS_SYMBOL, "\xBB"));
    const std::pair<Point, CTextPane::Pick> kCases[] = {{At(1, 0), {Word, "see"}},
                                                        {At(3, 0), {}},
                                                        {At(4, 0), {Term, "Table 2"}},
                                                        {At(11, 0), {Term, "Table 2"}},
                                                        {At(15, 0), {Word, "na\xEFve"}},
                                                        {At(0, 1), {Link, "11|2a"}},
                                                        {At(4, 1), {Word, "or"}},
                                                        {At(7, 1), {Link, "12|3b|4"}},
                                                        {At(4, 2), {Link, "12|3b|4"}},
                                                        {At(2, 3), {Word, "a"}},
                                                        {{0, 0}, {}}};
    for (const auto& [point, want] : kCases)
        EXPECT_EQ(m_pane.PickTerm(point), want) << point.x << ',' << point.y;
}

class PrintingPane : public TextPane {
protected:
    PrintingPane() { m_canvas.printing = true; }

    // The result of Print counts the lines dealt with; 0 means that the text must wait for a new
    // page.
    std::vector<std::string> Print(int topLine, int want) {
        EXPECT_EQ(m_pane.Print(topLine), want);
        return m_canvas.TakeLines();
    }
};

TEST_F(PrintingPane, ContinuesATextAndFollowsItWithTheNext) {
    SetRows(4);
    m_pane.Layout(NumberedLines(0, 4));
    // Four rows hold three lines, because the last row is kept for the note.
    EXPECT_THAT(Print(0, 3), ElementsAre("0", "1", "2", "- continued -"));
    SetRows(4);
    EXPECT_THAT(Print(3, 1), ElementsAre("3"));
    // One line was printed, but the free area starts two lines down, which leaves a gap before the
    // next text.
    EXPECT_EQ(m_pane.GetTextRect().top, 204 + 2 * kLine);

    m_pane.Layout("no room");
    EXPECT_THAT(Print(0, 0), IsEmpty());
    SetRows(0);
    EXPECT_THAT(Print(0, 1), ElementsAre("no room"));
}

// Pages of three lines. Blank lines that part a text from the next are no text going on: the page
// ends the text, and the next one starts on the next page.
TEST_F(PrintingPane, LeavesNoPageToTheBlankLinesAtTheEndOfAText) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> page;
        // This can exceed the lines drawn: the two blank lines at the end count as done, 3 + 2 =
        // 5, unless text or a picture follows them.
        int printed;
    } kCases[] = {
        {"blank lines", NumberedLines(0, 3) + "\r\n\r\n", {"0", "1", "2"}, 5},
        {"a line after them",
         NumberedLines(0, 3) + "\r\n\r\n4",
         {"0", "1", "2", "- continued -"},
         3},
        {"a picture after them",
         NumberedLines(0, 3) + "\r\n" + PictureCode('1'),
         {"0", "1", "2", "- continued -"},
         3},
    };
    for (const auto& [what, text, page, printed] : kCases) {
        SetRows(4);
        m_pane.Layout(text, {MakePicture(4, 4)});
        EXPECT_EQ(Print(0, printed), page) << what;
    }
    m_pane.Layout(NumberedLines(0, 3) + "\r\n\r\n");
    SetRows(4);
    EXPECT_EQ(m_pane.Print(0), 5);
    m_pane.Layout("next");
    EXPECT_EQ(m_pane.Print(0), 0);
}

// Pages of four lines, and lines 0 to 11 with a keep code on one of them.
TEST_F(PrintingPane, EndsAPageBeforeAKeepBlockThatDoesNotFitAndSplitsOnlyOneLongerThanAPage) {
    const struct {
        const char* what;
        int line;
        char keep;
        std::vector<int> pages;  // the lines of each
    } kCases[] = {
        {"2 across the page end", 3, 2, {3, 4, 4, 1}},
        {"3 across the page end", 2, 3, {2, 4, 4, 2}},
        {"-2 across the page end", 4, -2, {3, 4, 4, 1}},
        {"-3 across the page end", 4, -3, {2, 4, 4, 2}},
        {"3 within the page", 1, 3, {4, 4, 4}},
        {"2 ending at the page end", 2, 2, {4, 4, 4}},
        {"-3 starting a page", 6, -3, {4, 4, 4}},
        {"as long as a page", 2, 4, {2, 4, 4, 2}},
        {"longer than a page", 2, 7, {2, 4, 4, 2}},
        {"longer than two pages", 1, 10, {1, 4, 4, 3}},
        {"longer than a page, from the top", 0, 7, {4, 4, 4}},
    };
    for (const auto& [what, line, keep, pages] : kCases) {
        m_pane.Layout(NumberedLines(0, line) + "\x1E" + keep + NumberedLines(line, 12));
        std::vector<int> printed;
        // Print must return more than 0 on each fresh page, or this loop would not end.
        for (int top = 0; top < m_pane.GetLineCount(); top += printed.back()) {
            SetRows(5);
            printed.push_back(m_pane.Print(top));
        }
        EXPECT_EQ(printed, pages) << what;
    }
}

// Pages of six lines; what follows two lines has room for two more. The page that a text leaves
// ends with the text before it.
TEST_F(PrintingPane, StartsAPageForAKeepBlockBelowAnotherText) {
    for (const char keep : {3, 7}) {
        SetRows(7);
        m_pane.Layout(NumberedLines(0, 2));
        EXPECT_THAT(Print(0, 2), ElementsAre("0", "1"));
        m_pane.Layout("\x1E" + std::string(1, keep) + NumberedLines(0, keep));
        EXPECT_THAT(Print(0, 0), IsEmpty()) << int{keep};
        SetRows(7);
        // On its own page the block of 3 goes whole; the block of 7 is split after 6.
        EXPECT_EQ(m_pane.Print(0), std::min(6, int{keep}));
        m_canvas.TakeLines();
    }
}

// Blank lines above a keep block are no text to leave on a page: on an empty page the block is
// split below them, and below another text they go to the next page with it.
TEST_F(PrintingPane, KeepsBlankLinesAboveAKeepBlockWithIt) {
    m_pane.Layout(NumberedLines(0, 4) + "\r\n\x1E\x07" + NumberedLines(10, 17));
    std::vector<int> printed;
    for (int top = 0; top < m_pane.GetLineCount(); top += printed.back()) {
        SetRows(5);
        printed.push_back(m_pane.Print(top));
    }
    EXPECT_EQ(printed, (std::vector{4, 4, 4}));
    m_canvas.TakeLines();

    SetRows(7);
    m_pane.Layout(NumberedLines(0, 2));
    EXPECT_THAT(Print(0, 2), ElementsAre("0", "1"));
    // The blank line alone would fit in the room left, but it waits with its block.
    m_pane.Layout("\r\n\x1E\x03" + NumberedLines(0, 3));
    EXPECT_THAT(Print(0, 0), IsEmpty());
}

}  // namespace
}  // namespace vexo
