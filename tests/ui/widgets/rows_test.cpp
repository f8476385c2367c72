/*
 * Tests the way from a row's stored text to its pixels: what is stripped from the text, how titles
 * and cells are shortened, and what the row painters and the painted list draw. The shortening
 * tests use a recording canvas with characters of a fixed width, so widths can be given in
 * columns. The painting tests compare real images.
 */
#include <map>

#include <QPainter>

#include "core/base/settings.h"
#include "core/base/text_codes.h"
#include "support/recording_canvas.h"
#include "ui/support/ui_test.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

TEST(RowText, HidesDataAndControlBytes) {
    const std::string sub = StyleCode(TS_SUB);
    // A bar usually starts data that is cut off, as in "Dosage|11|2a|0", but the bar after \x19 is
    // kept. Style codes stay in the text, while a line break turns into one space.
    const std::pair<std::string, std::string> cases[] = {
        {"Aspirin\t\t001234", "Aspirin"},
        {"Dosage|11|2a|0", "Dosage"},
        {"\x01Vitamin B" + sub + "12" + sub, "Vitamin B" + sub + "12" + sub},
        {"See " + StyleCode(TS_LINK) + "target|this" + StyleCode(TS_LINKEND) + "|11", "See this"},
        {"one\r\ntwo\x1E\tthree", "one twothree"},
        {"a\x19|b\x19\x02\x1C", "a|b"},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(GetVisibleRowText(text), want);
}

using RowPainters = CUiTest;

TEST_F(RowPainters, ALongTitleLosesWholeWords) {
    CRecordingCanvas canvas;
    const std::string bold = StyleCode(TS_BOLD);
    // The title has 19 characters, and the style code takes no width. "Acute renal..." needs 14
    // columns, so at 13 one more word goes. "Acute..." needs 8, so at 7 nothing is left.
    const std::pair<int, std::string> cases[] = {
        {19, bold + "Acute renal failure"},
        {18, bold + "Acute renal..."},
        {13, bold + "Acute..."},
        {7, ""},
    };
    for (const auto& [columns, want] : cases) {
        const int width = columns * CRecordingCanvas::kCharWidth;
        EXPECT_EQ(FitTitle(canvas, bold + "Acute renal failure", width), want);
    }
}

TEST_F(RowPainters, ACellIsCutWhereverItsTextStopsFitting) {
    CRecordingCanvas canvas;
    // Unlike a title, a cell may break inside a word: at 9 columns, six characters and three dots
    // remain. The dots stay even where they do not fit.
    const std::pair<int, std::string> cases[] = {
        {20, "Smith, Jon"}, {10, "Smith, Jon"}, {9, "Smith,..."}, {7, "Smit..."},
        {4, "S..."},        {3, "..."},         {0, "..."},
    };
    for (const auto& [columns, want] : cases) {
        const int width = columns * CRecordingCanvas::kCharWidth;
        EXPECT_EQ(FitCellText(canvas, g_defaultStyle, "Smith, Jon", width), want) << columns;
    }
}

TEST_F(RowPainters, RowsShowTheirTextButNotTheirData) {
    const auto paint = [](std::string_view text, bool tree) {
        // The image starts with undefined pixels, so the comparisons below hold only if the
        // painter covers the whole row.
        QImage image(300, GetRowHeight(), QImage::Format_RGB32);
        QPainter painter(&image);
        if (tree)
            DrawTreeItem(painter, image.rect(), {text, Icon::Document, 20}, true);
        else
            DrawListItem(painter, image.rect(), {text, Icon::Document}, true);
        return image;
    };
    for (const bool tree : {true, false}) {
        EXPECT_TRUE(paint("Dose\x07|11|2a|0", tree) == paint("Dose", tree));
        EXPECT_FALSE(paint("Doses", tree) == paint("Dose", tree));
        // The last pixel of the top line has the dark blue fill, so the fill reaches the right
        // edge.
        EXPECT_EQ(paint("Dose", tree).pixel(299, 0), qRgb(0, 0, 128));
    }
}

TEST(PaintedList, PaintsItsRowsAcrossTheWholeWidthAndFollowsTheCount) {
    std::map<int, bool> painted;
    int width = 0;
    CPaintedList list(20, [&](QPainter&, const QRect& rect, int row, bool selected) {
        painted[row] = selected;
        width = rect.width();
    });
    list.SetRowCount(3);
    ShowActive(list);
    EXPECT_EQ(list.GetSelectedRow(), -1);
    // With rows 20 high, y = 50 lies in row 2, which covers 40 to 59.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 50));
    list.grab();
    EXPECT_EQ(painted, (std::map<int, bool>{{0, false}, {1, false}, {2, true}}));
    EXPECT_EQ(width, list.viewport()->width());

    list.SetRowWidth(900);
    // Row 2 was selected and is now gone, so the selection must be cleared rather than moved to
    // another row.
    list.SetRowCount(2);
    list.grab();
    EXPECT_EQ(width, 900);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

}  // namespace
}  // namespace vexo
