/*
 * Measures and draws styled text on a canvas that records what is drawn. Codes in the text toggle
 * bits of a style that is passed by reference, so it carries over from one run to the next.
 * Characters come out 10 wide, which lets positions be worked out by hand. A second canvas stands
 * for the printer, where colours and heights follow other rules.
 */
#include "core/text/styled_run.h"

#include "core/base/settings.h"
#include "core/text/display_text.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/styled_text.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kClip{100, 0, 300, 50};

class StyledRuns : public CSandboxTest {
protected:
    static Size Draw(CRecordingCanvas& canvas, std::string_view text) {
        StyleWord style = g_defaultStyle;
        return DrawStyledRun(canvas, style, {100, 20}, text, kAllColumns, {kNavy, kSilver}, kClip);
    }

    CRecordingCanvas m_screen;
    CRecordingCanvas m_printer{true};
};

// The style left behind includes codes right after the last counted column, so the next run can
// start from it: "ab" is 20 wide and leaves bold on. Codes and link targets take no column, and a
// count past the end of the text is allowed.
TEST_F(StyledRuns, CountColumnsAndApplyTheCodesThatFollow) {
    const struct {
        const char* what;
        std::string text;
        int count;
        int width;
        StyleWord toggled;
    } kCases[] = {
        {"code behind the last column", "ab" + Styled(TS_BOLD, "cd"), 2, 20, SF_BOLD},
        {"italic runs overhang", Styled(TS_ITALIC, "a" + Styled(TS_HIT, "b")), 9, 22, 0},
        {"hidden target", MakeLink("11|2a", "abc"), 2, 20, SF_BLUE | SF_UNDERLINE},
        {"marks, keeps and literals", "\1a\x1E\3\x19|b", 9, 30, 0},
        {"reset", StyleCode(TS_BOLD) + "a" + StyleCode(TS_RESET), 1, 10, 0},
        {"height on a screen", "\x1C\xF8z", 1, 10, 0},
        {"code cut short", "a\x1C", 9, 10, 0},
    };
    for (const auto& [what, text, count, width, toggled] : kCases) {
        StyleWord style = g_defaultStyle;
        EXPECT_EQ(MeasureStyledRun(m_screen, style, text, count), (Size{width, 18})) << what;
        EXPECT_EQ(style ^ g_defaultStyle, toggled) << what;
    }
}

// Each change of style starts a new run. From a top of 20 the superscript moves up by 4 and the
// subscript down by 4. The i is both hit and selected, and the selection colours win.
TEST_F(StyledRuns, AreDrawnOneByOneInTheirFontsAndColors) {
    Draw(m_screen, "ab" + Styled(TS_SUPER, "2") + Styled(TS_SUB, Styled(TS_LABEL, "3")) +
                       Styled(TS_FIXED, Styled(TS_HIT, "h" + Styled(TS_SELECT, "i"))) +
                       Styled(TS_DRUGMARK, MakeLink("1|2", "l")));
    const auto run = [](const char16_t* text, Point corner, Font font, Color color) {
        return testing::FieldsAre(text, corner, font, color, kClip);
    };
    const Font body{Face::Arial, 14};
    const Font fixed{Face::CourierNew, 14};
    EXPECT_THAT(
        m_screen.texts,
        ElementsAre(run(u"ab", {100, 20}, body, kNavy), run(u"2", {120, 16}, body, kNavy),
                    run(u"3", {130, 24}, body, Rgb(255, 0, 0)), run(u"h", {140, 20}, fixed, kNavy),
                    run(u"i", {150, 20}, fixed, kSilver),
                    run(u"l", {160, 20}, {.height = 14, .underline = true}, Rgb(0, 0, 255))));
    using Fill = CRecordingCanvas::Fill;
    EXPECT_THAT(m_screen.fills, ElementsAre(Fill{{140, 20, 150, 36}, g_searchHighlightColor},
                                            Fill{{150, 20, 160, 36}, kNavy},
                                            Fill{{160, 20, 170, 36}, g_drugHighlightColor}));
}

// The height code that changes nothing on a screen sets 8 here, while the hit's fill and the
// label's red are dropped.
TEST_F(StyledRuns, PrintInBlackAndInTheHeightAskedFor) {
    Draw(m_printer, "\x1C\xF8" + Styled(TS_HIT, Styled(TS_LABEL, "a")));
    ASSERT_EQ(m_printer.texts.size(), 1U);
    EXPECT_EQ(m_printer.texts[0].font.height, 8);
    EXPECT_EQ(m_printer.texts[0].color, kBlack);
    EXPECT_THAT(m_printer.fills, IsEmpty());
}

TEST_F(StyledRuns, AreCenteredTogetherButNeverPushedOutOnTheLeft) {
    // Both runs are centred as one: (200 - 40) / 2 = 80 puts them at 180 in the clip, and the
    // returned width is 80 + 40. The line of 300 would start at 50 and is held at 100.
    EXPECT_EQ(Draw(m_screen, Styled(TS_CENTER, "ab" + Styled(TS_BOLD, "cd"))).width, 120);
    Draw(m_screen, Styled(TS_CENTER, std::string(30, 'x')));
    std::vector<int> lefts;
    for (const auto& text : m_screen.texts)
        lefts.push_back(text.corner.x);
    EXPECT_THAT(lefts, ElementsAre(180, 200, 100));
}

TEST(DisplayText, ShowsTheSignsOfEachFaceAndNoControlBytes) {
    // Bytes without a sign show as a box in the symbol faces.
    EXPECT_EQ(ToDisplayText("abgmDW\xA3\xB1\xB3\xAE\xBB\xD6\xF2\x80\xFF", SF_SYMBOL),
              u"αβγμΔΩ≤±≥→≈√∫□□");
    EXPECT_EQ(ToDisplayText("NO J?", SF_SYMZWP), u"♂♀ →□");
    // In a text face the control bytes vanish, except that a tab becomes a blank.
    EXPECT_EQ(ToDisplayText("5\t\xB5g\x1D\x81\x97\xAD", SF_ARIAL), u"5 µg—-");
}

}  // namespace
}  // namespace vexo
