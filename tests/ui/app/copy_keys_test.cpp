// The copy keys in the lists of the view and of its dialogs, whose rows are painted and hold no
// text of their own.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "core/notes/user_lists.h"
#include "core/search/search_query.h"
#include "core/search/search_state.h"
#include "core/search/tokenizer.h"
#include "ui/notes/bookmark_dialog.h"
#include "ui/notes/location_list.h"
#include "ui/notes/save_dialog.h"
#include "ui/notes/save_list_dialog.h"
#include "ui/picture/choose_picture_dialog.h"
#include "ui/search/database_select_dialog.h"
#include "ui/search/search_dialog.h"
#include "ui/search/search_results_dialog.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/text_pane_widget.h"
#include "ui/widgets/painted_list.h"

namespace vexo {
namespace {

using testing::StartsWith;

// What the user copied from another program.
const QString kCopied = "warfarin";

// The name beside each key goes into the failure messages, so that a failed check tells which of
// the two keys did it.
const std::pair<Qt::Key, const char*> kCopyKeys[] = {{Qt::Key_C, "Ctrl+C"},
                                                     {Qt::Key_Insert, "Ctrl+Insert"}};

QString Clipboard() {
    return QApplication::clipboard()->text();
}

// The event goes to the control passed in, whether or not it has the focus. Callers therefore set
// the focus first, or pass the focus widget itself.
void PressCopy(QWidget& control, Qt::Key key = Qt::Key_C) {
    QTest::keyClick(&control, key, Qt::ControlModifier);
}

class CopyKeys : public CAppTest {
protected:
    void SetUp() override { Start(); }

    void OpenDosage() { Open(17, {"Drug names", "Dovagulane", "Uses and dosage"}); }

    // With a row selected, neither copy key touches the clipboard.
    static void ExpectKept(CPaintedList& list, const std::string& what) {
        // An empty list would let the check pass without a selected row to copy, so it counts as a
        // failure. The assertion leaves this helper alone, and its caller runs on.
        ASSERT_GT(list.count(), 0) << what;
        list.SelectRow(0);
        list.setFocus();
        for (const auto& [key, name] : kCopyKeys) {
            // Refilled for each key, so that a change made by the first key cannot be taken for
            // one made by the second.
            QApplication::clipboard()->setText(kCopied);
            PressCopy(list, key);
            EXPECT_EQ(Clipboard(), kCopied) << what << ", " << name;
        }
    }

    // Builds a script for the dialog that opens next. It captures by value because it runs later,
    // when the arguments of this call may be gone. The dialog is rejected even if the check inside
    // fails, as an assertion there returns from ExpectKept and not from the script.
    static DialogScript ExpectKeptIn(int list, const std::string& what) {
        return [=](QDialog& dialog) {
            ExpectKept(Control<CPaintedList>(dialog, list), what);
            dialog.reject();
        };
    }
};

TEST_F(CopyKeys, ThePathListCopiesOnlyWhatTheCopyCommandCopies) {
    OpenDosage();
    auto& path = Control<CPaintedList>(View(), kPathList);
    ASSERT_FALSE(MenuItem(Command::Copy).isEnabled());
    ExpectKept(path, "nothing selected in the text");

    auto& pane = Control<CTextPaneWidget>(View(), kMainPane);
    // A drag along one line of the text, from near the left edge to 5 pixels short of the right
    // one. The selection it leaves is what enables the copy command.
    QTest::mousePress(&pane, Qt::LeftButton, {}, {2, 10});
    QTest::mouseMove(&pane, {pane.width() - 5, 10});
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, {pane.width() - 5, 10});
    ASSERT_TRUE(MenuItem(Command::Copy).isEnabled());
    // The focus leaves the text after the selection is made. The key then goes to the path list,
    // yet the text pane's selection must be what is copied. The clipboard still holds "warfarin"
    // from the check above, so the match cannot be left over.
    path.setFocus();
    PressCopy(path);
    EXPECT_THAT(Clipboard().toStdString(), StartsWith("Atrial fibrillation: 2 to 5 mg"));
}

TEST_F(CopyKeys, BothCopyKeysCopyTheSelectionWhereverTheFocusIsAndShiftInsertPastes) {
    OpenDosage();
    auto& pane = Control<CTextPaneWidget>(View(), kMainPane);
    QTest::mousePress(&pane, Qt::LeftButton, {}, {2, 10});
    QTest::mouseMove(&pane, {pane.width() - 5, 10});
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, {pane.width() - 5, 10});
    const std::pair<int, const char*> controls[] = {{kMainPane, "text"}, {kPathList, "path"}};
    for (const auto& [id, name] : controls) {
        for (const auto& [key, keyName] : kCopyKeys) {
            QApplication::clipboard()->setText(kCopied);
            Control(View(), id).setFocus();
            // The key goes to the widget that took the focus, which need not be the control that
            // was asked to.
            PressCopy(*QApplication::focusWidget(), key);
            EXPECT_THAT(Clipboard().toStdString(), StartsWith("Atrial fibrillation: 2 to 5 mg"))
                << name << ", " << keyName;
        }
    }

    // In the subheading edit the keys are the edit's own.
    Open(17, {"Drug names"});
    auto& edit = Control<QLineEdit>(View(), kSubheadingEdit);
    ASSERT_TRUE(edit.hasFocus());
    QApplication::clipboard()->setText("dovag");
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "dovag");
    // Selects "dov" out of "dovag". The clipboard still holds all five letters from the paste, so
    // finding three shows that the edit copied its own selection.
    edit.setSelection(0, 3);
    PressCopy(edit, Qt::Key_Insert);
    EXPECT_EQ(Clipboard(), "dov");
}

TEST_F(CopyKeys, TheDialogsListsLeaveTheClipboardAlone) {
    OpenDosage();
    // Puts the open document on the save list first, as the list editor needs a row for ExpectKept
    // to select.
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kAdd);
    });
    Choose(Command::Save);
    OnNextDialog(ExpectKeptIn(CSaveListDlg::kList, "list editor"));
    Choose(Command::SaveList);

    Open(16, {"Heart and circulation", "Hypertension"});
    OnNextDialog(ExpectKeptIn(CChoosePictureDlg::kList, "picture choice"));
    Choose(Command::Pictures);
    OnNextDialog(ExpectKeptIn(kLocationList, "history"));
    Choose(Command::History);

    // Set directly, so that the bookmark dialog opens with a row to select.
    g_bookmarkList = {"Gout|10|1|0"};
    OnNextDialog([](QDialog& dialog) {
        ExpectKept(Control<CPaintedList>(dialog, kLocationList), "bookmarks");
        auto& title = Control<QLineEdit>(dialog, CBookmarkDlg::kTitleEdit);
        // The check above left the focus in the list, so it moves to the edit before the keys are
        // tried there.
        title.setFocus();
        title.selectAll();
        for (const auto& [key, name] : kCopyKeys) {
            QApplication::clipboard()->setText(kCopied);
            PressCopy(title, key);
            // The reverse of the list's check: here "warfarin" must give way to the title.
            EXPECT_EQ(Clipboard(), title.text()) << "an edit field copies, " << name;
        }
        dialog.reject();
    });
    Choose(Command::Bookmark);

    const SearchParameters parameters;
    // Runs the query itself and hands its hits to the shared search state, so the results dialog
    // can open without the search dialog having run.
    g_pSearchState.m_pHits =
        CSearchQuery().Run(Tokenize("pressure", parameters.area).tokenTexts, parameters).hits;
    OnNextDialog(ExpectKeptIn(CSearchResultsDlg::kList, "search results"));
    ASSERT_FALSE(g_pSearchState.m_pHits.empty());
    View().Run(Command::Results);

    OnNextDialog([](QDialog& dialog) {
        Click(dialog, CSearchDlg::kDatabaseSelect);
        dialog.reject();
    });
    // Queued second because it is for the inner dialog: the first script runs in the search
    // dialog, and its click on the database button opens this one before that script goes on to
    // reject.
    OnNextDialog(ExpectKeptIn(CDatabaseSelectDlg::kList, "database select"));
    Choose(Command::Search);
}

}  // namespace
}  // namespace vexo
