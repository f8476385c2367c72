#include <map>

#include "core/base/text_codes.h"
#include "ui/support/ui_test.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

TEST(RowText, HidesDataAndControlBytes) {
    const std::string sub = StyleCode(TS_SUB);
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
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 50));
    list.grab();
    EXPECT_EQ(painted, (std::map<int, bool>{{0, false}, {1, false}, {2, true}}));
    EXPECT_EQ(width, list.viewport()->width());

    list.SetRowWidth(900);
    list.SetRowCount(2);
    list.grab();
    EXPECT_EQ(width, 900);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

}  // namespace
}  // namespace vexo
