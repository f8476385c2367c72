/*
 * Tests a list that holds no items but asks a subclass for the text of those it needs, which lets
 * it have up to INT_MAX of them. The fixture shows ten whole rows, and most checks compare the
 * pair of top index and selected index after a key, a wheel turn, a resize or typed text.
 * Type-ahead runs on the fixture's clock, which the test moves by hand, so no real time passes.
 */
#include "ui/widgets/virtual_list_box.h"

#include <climits>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include "ui/support/ui_test.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr int kRowHeight = 20;

// Item 7 reads "w0000000007", followed by data.
struct CNumberList : CVirtualListBox {
    // Ten digits hold any int, and the leading zeros make the order of the texts that of the
    // indexes, on which the expected type-ahead results rest. The count of fetches shows whether
    // rows are asked for again without need.
    std::string GetItemText(int index) override {
        EXPECT_TRUE(index >= 0 && index < GetCount()) << index;
        ++fetches;
        return QString::asprintf("w%010d\tdata", index).toStdString();
    }
    // A stride of 1 makes each item usable. A stride of 10 leaves 5, 15, 25 and so on.
    bool IsItemUsable(int index) override { return index % stride == stride / 2; }

    int fetches = 0;
    int stride = 1;
};

class VirtualListBox : public CUiTest {
protected:
    VirtualListBox() {
        m_list.SetRowHeight(kRowHeight);
        Resize(10);
        ShowActive(m_list);
    }

    // The extra half row checks that a row in part view does not count towards a page.
    void Resize(int rows) { m_list.resize(200, rows * kRowHeight + kRowHeight / 2); }

    // Positive notches scroll down, as Qt gives a turn towards the user a negative angle.
    void TurnWheel(int notches) {
        QWheelEvent event({5, 5}, {}, {}, {0, -120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_list.verticalScrollBar(), &event);
    }

    // The top index and the selected one.
    using State = std::pair<int, int>;
    State GetState() const { return {m_list.GetTopIndex(), m_list.GetSelectedIndex()}; }

    CNumberList m_list;
};

TEST_F(VirtualListBox, KeysMoveTheSelection) {
    struct CCase {
        int count, first, row;
        Qt::Key key;
        State want;
    };
    // Page Down puts the selected item on top and selects the last row: from top 20 and row 3,
    // item 23 comes to the top and 32 is selected. Without a selection the last visible item, 29,
    // comes to the top instead. Page Up mirrors this, so 23 becomes the last row below 14. Near
    // the end the top stops at count - 10. The INT_MAX case fails if index arithmetic overflows.
    const CCase cases[] = {
        {100, 20, 3, Qt::Key_PageDown, {23, 32}},
        {100, 20, -1, Qt::Key_PageDown, {29, 38}},
        {100, 88, 9, Qt::Key_PageDown, {90, 99}},
        {100, 20, 3, Qt::Key_PageUp, {14, 14}},
        {100, 20, -1, Qt::Key_PageUp, {11, 11}},
        {100, 20, 9, Qt::Key_Down, {21, 30}},
        {100, 20, -1, Qt::Key_Down, {20, 20}},
        {100, 99, 0, Qt::Key_Down, {90, 99}},
        {100, 20, 0, Qt::Key_Up, {19, 19}},
        {100, 0, 0, Qt::Key_Up, {0, 0}},
        {100, 20, 3, Qt::Key_Home, {0, 0}},
        {100, 20, 9, Qt::Key_W, {20, 20}},
        {INT_MAX, 20, 3, Qt::Key_End, {INT_MAX - 10, INT_MAX - 1}},
        {3, 0, 0, Qt::Key_PageDown, {0, 2}},
        {0, 0, 0, Qt::Key_End, {0, kNoSelection}},
        {0, 0, 0, Qt::Key_Down, {0, kNoSelection}},
    };
    for (const auto& [count, first, row, key, want] : cases) {
        m_list.Init(count);
        m_list.ScrollTo(first, row);
        QTest::keyClick(&m_list, key);
        EXPECT_EQ(GetState(), want) << count << ' ' << first << ' ' << row << ' ' << key;
        EXPECT_EQ(m_list.verticalScrollBar()->isEnabled(), count > 10);
    }
}

TEST_F(VirtualListBox, ScrollingFetchesOnlyNewRowsAndDropsASelectionThatLeaves) {
    m_list.Init(2'000'000'000);
    m_list.SelectRow(3);
    // One fetch for each whole row in view; selecting a row needs no new one.
    EXPECT_EQ(m_list.fetches, 10);
    TurnWheel(1);
    m_list.grab();
    // One notch scrolls three rows, so item 3 is now on top and still selected. Only the three
    // rows that came into view were fetched, even with the repaint.
    EXPECT_EQ(GetState(), State(3, 3));
    EXPECT_EQ(m_list.fetches, 13);
    m_list.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
    // A page of nine rows moves the top from 3 to 12, which leaves item 3 out of view and thus
    // unselected.
    EXPECT_EQ(GetState(), State(12, kNoSelection));
    m_list.verticalScrollBar()->setSliderPosition(1'234'567'891);
    EXPECT_EQ(m_list.GetTopIndex(), 1'234'567'891);
}

TEST_F(VirtualListBox, ResizingKeepsTheSelectionInViewAndTheLastPageFull) {
    m_list.Init(100);
    m_list.ScrollTo(85, 8);
    Resize(4);
    // Four rows from 85 would end at 88, so the top moves to 90, the least that shows item 93.
    EXPECT_EQ(GetState(), State(90, 93));
    Resize(30);
    // Thirty rows can start no later than 70 without leaving blank space after item 99.
    EXPECT_EQ(GetState(), State(70, 93));
    Resize(10);
    // The top returns to the 85 first asked for, not to 84, the nearest top that would show 93.
    EXPECT_EQ(GetState(), State(85, 93));
}

TEST_F(VirtualListBox, UnusableItemsAreSteppedOver) {
    m_list.stride = 10;
    m_list.Init(1000);
    m_list.ScrollTo(101, 1);
    // Rows count usable items only. The first one from 101 on is 105, and row 1 is the next, 115.
    EXPECT_EQ(GetState(), State(105, 115));
    TurnWheel(-1);
    // Three rows back are three usable items, from 105 to 75. Item 115 is still among the ten in
    // view.
    EXPECT_EQ(GetState(), State(75, 115));
    m_list.OnKeyDown(Qt::Key_End);
    EXPECT_EQ(GetState(), State(905, 995));

    // Of items 0 to 4 none is usable, so the search for the next one must end without a selection.
    m_list.Init(5);
    m_list.OnKeyDown(Qt::Key_Down);
    EXPECT_EQ(GetState(), State(0, kNoSelection));
}

TEST_F(VirtualListBox, TheMouseSelectsAndEnterOrADoubleClickActivates) {
    m_list.Init(3);
    QSignalSpy changes(&m_list, &CVirtualListBox::SelectionChanged);
    std::vector<int> activated;
    QObject::connect(&m_list, &CVirtualListBox::Activated, [&](int i) { activated.push_back(i); });
    // Row 3 lies below the last item, so neither this double click nor the Return after it
    // activates anything.
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, m_list.GetRowRect(3).center());
    QTest::keyClick(&m_list, Qt::Key_Return);
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, m_list.GetRowRect(1).center());
    QTest::keyClick(&m_list, Qt::Key_Return);
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, m_list.GetRowRect(2).center());
    EXPECT_THAT(activated, testing::ElementsAre(1, 2));
    // The click on row 1 and the double click on row 2 each change the selection once; Return does
    // not.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(m_list.GetSelectedText(), "w0000000002\tdata");
}

TEST_F(VirtualListBox, TypeAheadWaitsForAPauseAndFindsEveryItem) {
    m_list.Init(1000);
    m_list.StartTypeAhead("w00000001");
    m_clock.now += 300ms;
    // A new text replaces the waiting one and starts the pause again. At exactly 500 ms the search
    // is still held back, and it runs 1 ms later.
    m_list.StartTypeAhead("W000000012");
    m_clock.now += 500ms;
    m_list.CheckTypeAhead();
    EXPECT_EQ(GetState(), State(0, kNoSelection));
    m_clock.now += 1ms;
    m_list.CheckTypeAhead();
    // "W000000012" is matched without regard to case and is the start of "w0000000120", so item
    // 120 is selected, with one item above it.
    EXPECT_EQ(GetState(), State(119, 120));

    // A text that sorts before the items selects the first, and one that sorts after them selects
    // the last. An empty list selects nothing.
    const std::tuple<int, const char*, int> cases[] = {
        {2, "a", 0},           {1000, "w0000000000", 0}, {1000, "w0000000001", 1},
        {4, "w0000000003", 3}, {1000, "z", 999},         {0, "a", kNoSelection},
    };
    for (const auto& [count, text, want] : cases) {
        m_list.Init(count);
        m_list.StartTypeAhead(text);
        m_clock.now += 1s;
        m_list.CheckTypeAhead();
        EXPECT_EQ(m_list.GetSelectedIndex(), want) << text;
    }
}

}  // namespace
}  // namespace vexo
