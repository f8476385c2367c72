// What the open document, its path and the split pane show once the Search dialog has closed.
#include <QComboBox>
#include <QLineEdit>

#include "core/base/settings.h"
#include "core/search/search_state.h"
#include "ui/search/search_dialog.h"
#include "ui/search/summary_list.h"
#include "ui/support/app_test.h"

namespace vexo {
namespace {

using testing::HasSubstr;

constexpr std::string_view kHarbor =
    "Calzerate or hydrethurane as first treatment for hypertension: the HARBOR trial";

class SearchMarks : public CAppTest {
protected:
    void SetUp() override {
        Start();
        Open(18, {"Abstracts", "Cardiovascular disease", kHarbor});
        Click(View(), kSplitButton);
        m_unmarked = Look();
        ASSERT_FALSE(m_unmarked.main.marked);
    }

    struct Sight {
        QImage image;
        bool marked = false;

        bool operator==(const Sight& other) const { return image == other.image; }
    };
    struct Screen {
        Sight main;
        Sight path;
        Sight split;
    };

    // Whether any of the widget's pixels has the colour of a search mark.
    static Sight LookAt(QWidget& widget) {
        Sight sight{widget.grab().toImage().convertToFormat(QImage::Format_RGB32)};
        const QRgb mark = qRgb(g_searchHighlightColor & 0xFF, (g_searchHighlightColor >> 8) & 0xFF,
                               (g_searchHighlightColor >> 16) & 0xFF);
        for (int y = 0; y < sight.image.height() && !sight.marked; ++y) {
            for (int x = 0; x < sight.image.width() && !sight.marked; ++x)
                sight.marked = sight.image.pixel(x, y) == mark;
        }
        return sight;
    }
    Screen Look() const {
        return {LookAt(Control(View(), kMainPane)), LookAt(Control(View(), kPathList)),
                LookAt(Control(View(), kSplitPane))};
    }
    // As the document shows when it is opened afresh under the current search.
    Screen LookAfresh() {
        const Location here{Browser().GetCurrentVolume()->GetNumber(),
                            Browser().GetCurrentPosition()};
        Open(16, {});
        Browser().GoToHit(here);
        EXPECT_EQ(Title(), kHarbor);
        return Look();
    }

    // Runs the Search dialog by keys and clicks: the statement typed over the one that the dialog
    // restored, then Clear if asked, and Close.
    void Search(const char* statement, bool clear = false) {
        OnNextDialog([=](QDialog& dialog) {
            QLineEdit* box = Control<QComboBox>(dialog, CSearchDlg::kStatement).lineEdit();
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, statement);
            if (clear)
                Click(dialog, CSearchDlg::kClear);
            Click(dialog, CSearchDlg::kClose);
        });
        Click(View(), kSearchButton);
        ShowActive(Frame());
    }

    void ExpectUnmarked(const char* after) {
        const Screen screen = Look();
        EXPECT_FALSE(screen.main.marked) << after;
        EXPECT_FALSE(screen.path.marked) << after;
        EXPECT_FALSE(screen.split.marked) << after;
        EXPECT_TRUE(screen.main == m_unmarked.main) << after;
        EXPECT_TRUE(screen.path == m_unmarked.path) << after;
        for (const Command command : {Command::NextWord, Command::PrevWord, Command::ClearSearch})
            EXPECT_FALSE(MenuItem(command).isEnabled()) << after;
    }

    Screen m_unmarked;
};

// The marks of the search that Close keeps, and none of the one before.
TEST_F(SearchMarks, CloseShowsTheMarksOfTheNewSearch) {
    Search("brand");
    const Screen brand = Look();
    ASSERT_TRUE(brand.main.marked);
    EXPECT_TRUE(brand.main == LookAfresh().main);

    Search("hypertension");
    const Screen hypertension = Look();
    EXPECT_TRUE(hypertension.main.marked);
    EXPECT_TRUE(hypertension.path.marked);
    EXPECT_TRUE(hypertension.split.marked);
    EXPECT_FALSE(hypertension.main == brand.main);
    EXPECT_TRUE(MenuItem(Command::ClearSearch).isEnabled());
    const Screen afresh = LookAfresh();
    EXPECT_TRUE(hypertension.main == afresh.main);
    EXPECT_TRUE(hypertension.path == afresh.path);
}

// As Clear search leaves it, and again when the same is done once more.
TEST_F(SearchMarks, CloseAfterClearOrARefusalLeavesNothingMarked) {
    for (int time = 0; time < 2; ++time) {
        Search("hypertension");
        ASSERT_TRUE(Look().main.marked);
        Search("", true);
        ExpectUnmarked("Clear");
        Search("");
        ExpectUnmarked("Close with nothing");
    }
    for (int time = 0; time < 2; ++time) {
        Search("hypertension");
        ASSERT_TRUE(Look().main.marked);
        Search("hypertension or not cough");
        ExpectUnmarked("a refusal");
    }
    EXPECT_TRUE(m_prompter.messages.empty());
    // What the next opening shows.
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(Control<QComboBox>(dialog, CSearchDlg::kStatement).currentText(),
                  "hypertension or not cough");
        EXPECT_THAT(Control<CSummaryList>(dialog, CSearchDlg::kSummary).GetMessage(),
                    HasSubstr("NOT cannot follow OR"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    Click(View(), kSearchButton);
}

}  // namespace
}  // namespace vexo
