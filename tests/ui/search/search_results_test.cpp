// The Search Results dialog, and both commands through the view.
#include <QApplication>

#include "ui/browse/browse.h"
#include "ui/search/search_dialog.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/text_pane_widget.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/progress_dialog.h"

namespace vexo {
namespace {

using Results = CSearchResultsDlg;

class SearchResults : public CUiTest {
protected:
    // One volume of 250 documents, with a hit on each written straight into the global search
    // state, so that a results dialog can open without a search. Hits stand in item order and
    // items count from 1: hit index 0 is item 1, index 179 is item 180. Items 249 and 250 alone
    // hold "rare", so a search for it has two documents to find.
    SearchResults() {
        mkdata::Volume volume{1, "Book"};
        for (ItemNumber item = 1; item <= 250; ++item) {
            volume.entries.push_back(mkdata::Document("Title", item > 248 ? "rare" : "common"));
            g_pSearchState.m_pHits.push_back({100, 1, item});
        }
        OpenDataSet({{volume}});
    }

    static QString Count(QDialog& dialog) {
        return Control<QLabel>(dialog, Results::kCount).text();
    }

    // The zero timer fires once the fetch lets events through, and by then the progress dialog has
    // to be the active modal widget. Call this before the step that fetches, because that step
    // keeps control until the fetch ends.
    static void StopNextFetch() {
        QTimer::singleShot(0, [] { Click(*qApp->activeModalWidget(), CProgressDlg::kStopButton); });
    }
};

TEST_F(SearchResults, FetchesInBatchesUntilStoppedAndPrintsWhatItHas) {
    QString printed;
    Results dialog(
        g_pSearchState, "word", [&](const std::string& text) { printed = text.c_str(); }, nullptr);
    ShowActive(dialog);
    EXPECT_EQ(Count(dialog), "250 documents found - 100 available");
    StopNextFetch();
    Control<QPushButton>(dialog, Results::kGetAll).click();
    // The stopped fetch leaves the first 100 in place and adds nothing to them.
    EXPECT_EQ(Count(dialog), "250 documents found - 100 available");
    Click(dialog, Results::kGetNext);
    Click(dialog, Results::kPrintTitles);
    // 100 from opening the dialog and 100 from Get next: printing takes the rows fetched so far,
    // not all 250 hits.
    EXPECT_EQ(printed.count("Title"), 200);
    Click(dialog, Results::kGetAll);
    // Get all brings in the last 50, after which there is no further batch to ask for.
    EXPECT_EQ(Control<CPaintedList>(dialog, Results::kList).count(), 250);
    EXPECT_FALSE(Control(dialog, Results::kGetNext).isEnabled());
}

TEST_F(SearchResults, GoToNeedsARow) {
    // Queued ahead of the constructor, so that it stops the first fetch, the one made while the
    // dialog is being built. The list then has no row to go to.
    StopNextFetch();
    Results dialog(g_pSearchState, "word", nullptr, nullptr);
    EXPECT_FALSE(Control(dialog, Results::kGoTo).isEnabled());
}

TEST_F(SearchResults, OpenOnTheCurrentHitEvenWithoutARecentStatement) {
    CBrowse view;
    // Counted from 0: the dialog has to fetch as far as index 180, which makes 181 rows. Up then
    // moves to index 179, whose item is 180, the position expected at the end.
    g_pSearchState.m_nCurHit = 180;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(Count(dialog), "250 documents found - 181 available");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Up);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    view.Run(Command::Results);
    EXPECT_EQ(view.GetBrowser().GetCurrentPosition(), 180U);
}

TEST_F(SearchResults, TheViewTakesASearchOverUnlessItIsCancelled) {
    CBrowse view;
    view.GetBrowser().GoToHit({1, 1});
    const auto search = [&](const DialogScript& end) {
        OnNextDialog([end](QDialog& dialog) {
            QTest::keyClicks(dialog.focusWidget(), "rare");
            end(dialog);
        });
        view.Run(Command::Search);
    };
    search([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Escape leaves the old hits in force although a new statement had been typed.
    EXPECT_EQ(g_pSearchState.m_pHits.size(), 250U);

    // Looking at the list must not make Next match skip the best hit.
    search([](QDialog& dialog) { Click(dialog, CSearchDlg::kClose); });
    OnNextDialog([](QDialog& dialog) { Click(dialog, IDCANCEL); });
    view.Run(Command::Results);
    view.Run(Command::NextHit);
    EXPECT_EQ(view.GetBrowser().GetCurrentPosition(), g_pSearchState.m_pHits.at(0).item);

    search([this](QDialog& dialog) {
        // Queued before Return is pressed, because that key leads on to the results dialog. Down
        // moves from index 0 to index 1, which Go to then opens.
        OnNextDialog([](QDialog& results) {
            QTest::keyClick(results.focusWidget(), Qt::Key_Down);
            Click(results, Results::kGoTo);
        });
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(view.GetBrowser().GetCurrentPosition(), g_pSearchState.m_pHits.at(1).item);
    EXPECT_THAT(view.GetBrowser().GetText(), testing::HasSubstr(StyleCode(TS_HIT)));
}

// The marks and the word steps belong to the search, not to the document that shows them.
TEST_F(SearchResults, ClearSearchTakesTheMarksOfTheOpenDocumentAway) {
    std::string body = "rare\r\n";
    for (int line = 0; line < 60; ++line)
        body += "common\r\n";
    OpenDataSet({{{1, "Book", {mkdata::Document("Long", body + "rare")}}}});
    // The hits from the fixture's constructor belong to the data set that was just replaced.
    g_pSearchState = {};
    CBrowse view;
    view.resize(640, 480);
    const CTextPane& pane = Control<CTextPaneWidget>(view, kMainPane).GetPane();
    const auto search = [&] {
        OnNextDialog([](QDialog& dialog) {
            QTest::keyClicks(dialog.focusWidget(), "rare");
            Click(dialog, CSearchDlg::kClose);
        });
        view.Run(Command::Search);
        view.Run(Command::NextHit);
        // A failed ASSERT leaves this lambda but not the test, which goes on after the call.
        ASSERT_EQ(view.GetBrowser().GetCurrentPosition(), 1U);
        EXPECT_THAT(pane.GetText(), testing::HasSubstr(StyleCode(TS_HIT)));
        EXPECT_TRUE(view.IsEnabled(Command::NextWord));
    };
    search();
    view.Run(Command::NextWord);
    ASSERT_TRUE(view.IsEnabled(Command::PrevWord));
    // Taken after the step to the second word, so that the comparison below shows whether clearing
    // scrolls the reader away.
    const int topLine = pane.GetTopLine();
    // The split pane shows a copy of the document, which keeps it as the reader moves on.
    view.Run(Command::Split);
    const CTextPane& split = Control<CTextPaneWidget>(view, kSplitPane).GetPane();
    ASSERT_THAT(split.GetText(), testing::HasSubstr(StyleCode(TS_HIT)));

    view.Run(Command::ClearSearch);
    EXPECT_EQ(view.GetBrowser().GetCurrentPosition(), 1U);
    EXPECT_EQ(pane.GetTopLine(), topLine);
    // Checked one by one, since marks could stay behind in the split copy after the main document
    // has lost them.
    for (const std::string& text : {pane.GetText(), view.GetBrowser().GetText(), split.GetText()})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(StyleCode(TS_HIT))));
    // The word itself has to survive; just the style codes around it go.
    EXPECT_THAT(split.GetText(), testing::HasSubstr("rare"));
    for (const Command command : {Command::NextWord, Command::PrevWord, Command::NextHit,
                                  Command::Results, Command::ClearSearch})
        EXPECT_FALSE(view.IsEnabled(command)) << static_cast<int>(command);

    // A new search marks the document again.
    view.GetBrowser().GoToHit({1, 1});
    search();
}

}  // namespace
}  // namespace vexo
