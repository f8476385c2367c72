// An index entry, reached by every route the reader has, stands in its index under the heading
// that lists it.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

#include "core/base/settings.h"
#include "core/notes/user_lists.h"
#include "core/text/plain_text.h"
#include "support/crosscheck.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/commands.h"
#include "ui/notes/bookmark_dialog.h"
#include "ui/notes/location_list.h"
#include "ui/notes/notes_dialog.h"
#include "ui/support/app_test.h"

namespace vexo {
namespace {

// Also the id of the volume's pane in the status bar, which the last test clicks.
constexpr VolumeNumber kDrugs = 17;

// Helpers to move the reader by keys, mouse, menus and dialogs, and to read back where the reader
// stands. A test starts the program first, on the sample or on the cross-check books, since the
// other helpers work on the open view. Path() is the usual measure of a move: it is read before
// and after, and compared as plain text.
class IndexEntries : public CAppTest {
protected:
    // The independent writer's books in place of the sample.
    void StartOnCrossCheckBooks() {
        // The books are copied and their location written before Start, so that the program comes
        // up on them and not on the sample.
        CopyCrossCheckDir("books/data", m_directory / "books");
        WriteDataLocation((m_directory / "books").string());
        Start();
    }

    // The rows below the volume's, joined by slashes.
    [[nodiscard]] std::string Path() const {
        std::string path;
        // Row 0 is the list of volumes and row 1 the volume, so both are skipped. The slash goes
        // before every row but the first one kept: rows 2 to 4 might give "Indications
        // index/Cardiac arrest/Pirzelune". With nothing open below the volume the result is empty.
        for (int row = 2; row < Browser().GetPathLength(); ++row)
            path += (row > 2 ? "/" : "") + MarkupToPlainText(Browser().GetPathRow(row).title);
        return path;
    }

    // Alt+> or Alt+<, as the title buttons take them, once the button says that it leads on. The
    // button shows itself pressed for a moment before it acts.
    void StepTitle(Direction direction) {
        const bool forward = direction == Direction::Forward;
        const auto& button =
            Control<QAbstractButton>(View(), forward ? kNextTitleButton : kPrevTitleButton);
        EXPECT_TRUE(button.isEnabled()) << Path();
        Press(forward ? Qt::Key_Greater : Qt::Key_Less, Qt::AltModifier);
        EXPECT_TRUE(button.isDown()) << Path();
        // Waits until the button comes up again, at most 100 times 10 ms, or about a second. A
        // path read straight after the key could still be the old one. If the button stays down
        // the wait just ends, and the caller's check of the path has to catch it.
        for (int wait = 0; wait < 100 && button.isDown(); ++wait)
            QTest::qWait(10);
    }

    // The off-screen platform leaves no window active once a dialog or a menu has closed.
    void RunDialog(Command command, DialogScript script) {
        // The script is queued before the command is chosen, since the command opens the dialog
        // that the script is to handle.
        OnNextDialog(std::move(script));
        Choose(command);
        ShowActive(Frame());
    }

    // Chooses entry `row` of the drill-down menu of entry `index` of the level, by keys.
    void ChooseFromPopup(int index, int row) {
        auto& contents = Control<CTitleListBox>(View(), kContentsList);
        contents.setFocus();
        // Selected before the menu is asked for: the event below comes from the keyboard and
        // carries no position, so the selection says which entry the menu belongs to.
        contents.SelectIndex(index);
        QTimer chooser;
        // The keys have to come from a timer, because the menu runs while sendEvent is still under
        // way. The timer fires again and again, and does nothing until a popup is there.
        chooser.callOnTimeout([row] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                // One press more than `row`, since the first Down moves onto the first entry. Row
                // 4 takes five presses.
                for (int down = 0; down <= row; ++down)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        chooser.start(0);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(&contents, &event);
        ShowActive(Frame());
    }

    CTitleListBox& Contents() const { return Control<CTitleListBox>(View(), kContentsList); }
    CPathListBox& PathList() const { return Control<CPathListBox>(View(), kPathList); }

    // Double-clicks the entry with that title, which must be in view.
    void DoubleClickEntry(std::string_view title) {
        auto& contents = Contents();
        for (int row = 0; row < contents.GetVisibleRows(); ++row) {
            // Rows count from the top of the window and entries from the start of the level. With
            // entry 10 at the top, row 3 is entry 13. A level shorter than the window has rows
            // without an entry, which the bounds check below passes over.
            const int index = contents.GetTopIndex() + row;
            if (index < Browser().GetEntryCount() &&
                MarkupToPlainText(Browser().GetEntryRow(index).title) == title) {
                // The rectangle is asked for by row in the window, not by entry index.
                QTest::mouseDClick(contents.viewport(), Qt::LeftButton, {},
                                   contents.GetRowRect(row).center());
                return;
            }
        }
        // Records the failure and lets the test go on, so the caller's next check of the path or
        // title is likely to fail as well.
        ADD_FAILURE() << "no entry " << title << " in view";
    }

    enum class By { Keys, Mouse };
    // Climbs `rows` rows of the path: Up and Enter in the path list, or a double click on the row.
    void Climb(int rows, By by) {
        auto& path = PathList();
        // The last row is where the reader stands. A path of five rows climbed by one gives 5 - 1
        // - 1 = 3, the heading above the entry; climbed by three it gives 1, the volume.
        const int target = path.count() - 1 - rows;
        if (by == By::Mouse) {
            // A double click begins as a click, as the desktop delivers it.
            const QPoint point = path.visualItemRect(path.item(target)).center();
            QTest::mouseClick(path.viewport(), Qt::LeftButton, {}, point);
            QTest::mouseDClick(path.viewport(), Qt::LeftButton, {}, point);
            return;
        }
        path.setFocus();
        // Starts from the last row whatever was selected before, so that `rows` presses of Up end
        // on the same target as the mouse does.
        path.SelectRow(path.count() - 1);
        for (int up = 0; up < rows; ++up)
            Press(Qt::Key_Up);
        Press(Qt::Key_Return);
    }

    [[nodiscard]] std::string SelectedEntry() const {
        return MarkupToPlainText(Contents().GetSelectedText());
    }

    // The route is an initializer_list, which does not own its titles. Write the walks in braces
    // inside an array that outlives RunWalks, as the tests below do, and do not build them in a
    // helper that returns them.
    struct Walk {
        std::initializer_list<std::string_view> from;
        Direction direction;
        const char* to;
    };
    void RunWalks(std::span<const Walk> walks) {
        for (const auto& [from, direction, to] : walks) {
            // Every walk opens its own starting place, so the walks do not depend on one another.
            // The path is read before the step, so that a failure can name where it began.
            Open(kDrugs, from);
            const std::string start = Path();
            StepTitle(direction);
            EXPECT_EQ(Path(), to) << start;
        }
    }
};

constexpr auto kForward = Direction::Forward;
constexpr auto kBackward = Direction::Backward;

TEST_F(IndexEntries, TitlesStepAcrossTheHeadingsOfTheCrossCheckIndications) {
    StartOnCrossCheckBooks();
    // Pirzelune is the last entry under Cardiac arrest and Cormuxane the first under Cardiomegaly,
    // so the first two walks cross the same border in both directions. The third stays within one
    // heading.
    const Walk kWalks[] = {
        {{"Indications index", "Cardiac arrest", "Pirzelune"},
         kForward,
         "Indications index/Cardiomegaly/Cormuxane"},
        {{"Indications index", "Cardiomegaly", "Cormuxane"},
         kBackward,
         "Indications index/Cardiac arrest/Pirzelune"},
        {{"Indications index", "Cardiac arrest", "Lumzelune"},
         kForward,
         "Indications index/Cardiac arrest/Pirzelune"},
        {{"Indications index", "Night-blindness", "Tavvathide"},
         kForward,
         "Indications index/Weaver's cramp/Cordrovil"},
        // Before the index's first entry and after its last, the reading order goes on.
        {{"Indications index", "Cardiac arrest", "Belzelune"},
         kBackward,
         "Drug names/Tavzelune/Precautions"},
        {{"Indications index", "Weaver's cramp", "Tavdrovil"},
         kForward,
         "Pharmacologic class index/Drovil analogues/About this class"},
        {{"Pharmacologic class index", "Drovil analogues", "Tavdrovil"},
         kForward,
         "Pharmacologic class index/Muxane inhibitors/About this class"},
        {{"Pharmacologic class index", "Drovil analogues", "Beldrovil"},
         kBackward,
         "Pharmacologic class index/Drovil analogues/About this class"},
    };
    RunWalks(kWalks);
}

// The same stepping on the sample's books, whose titles differ from those of the cross-check
// books; the expected paths hold for the sample alone.
TEST_F(IndexEntries, TitlesStepAcrossTheClassesOfTheSample) {
    Start();
    const Walk kWalks[] = {
        {{"Pharmacologic class index", "Aerin agonists", "Yorbronel"},
         kForward,
         "Pharmacologic class index/Arcuate diuretics/Belthurane"},
        {{"Pharmacologic class index", "Arcuate diuretics", "Belthurane"},
         kBackward,
         "Pharmacologic class index/Aerin agonists/Yorbronel"},
        {{"Therapeutic class index", "Analgesics", "Veranocine"},
         kForward,
         "Therapeutic class index/Antiarrhythmics/Emicordane"},
        // The neighbouring indexes follow in reading order.
        {{"Pharmacologic class index", "Zolactams", "Merizolact"},
         kForward,
         "Therapeutic class index/Analgesics/Fendanocine"},
        {{"Pharmacologic class index", "Aerin agonists", "Salvibronel"},
         kBackward,
         "Keyword index/Withdrawal/Zanzomel"},
    };
    RunWalks(kWalks);
}

// The level that the reader climbs to shows the entry that they came from selected, however they
// came to it, so that Enter opens it again.
TEST_F(IndexEntries, ClimbingThePathSelectsTheEntryTheReaderCameFrom) {
    StartOnCrossCheckBooks();
    using enum By;
    // One way to reach an entry, and the climb that follows. `level` is the title expected after
    // the climb and `selected` the entry expected to be marked there; `route` names the case in
    // failures.
    struct Case {
        const char* route;
        std::function<void()> arrive;
        int rows;
        By by;
        const char* level;
        const char* selected;
    };
    // The cases run in one started program. Each route begins by opening a place of its own, so
    // none builds on where the one before it ended.
    const Case kClimbs[] = {
        {"a double click in the contents",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiac arrest"});
             DoubleClickEntry("Pirzelune");
         },
         1, Keys, "Cardiac arrest", "Pirzelune"},
        {"keys in the contents",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiac arrest"});
             for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                 Press(key);
         },
         1, Mouse, "Cardiac arrest", "Galzelune"},
        {"two rows up",
         [&] {
             Open(kDrugs, {"Indications index"});
             DoubleClickEntry("Cardiomegaly");
             // Two levels down, so the climb of two rows must select the heading Cardiomegaly and
             // not the drug opened last.
             DoubleClickEntry("Fenmuxane");
         },
         2, Mouse, "Indications index", "Cardiomegaly"},
        {"next title",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiac arrest", "Lumzelune"});
             StepTitle(kForward);
         },
         1, Keys, "Cardiac arrest", "Pirzelune"},
        {"previous title, into the heading before",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiomegaly", "Cormuxane"});
             StepTitle(kBackward);
         },
         1, Mouse, "Cardiac arrest", "Pirzelune"},
        {"previous title, from above the level",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiomegaly", "Cormuxane"});
             // The step leaves Cardiomegaly for the last entry of Cardiac arrest. Two rows up, the
             // selection must therefore be Cardiac arrest, where the reader now is, and not the
             // heading first opened.
             StepTitle(kBackward);
         },
         2, Keys, "Indications index", "Cardiac arrest"},
        {"history",
         [&] {
             Open(kDrugs, {"Indications index", "Cardiac arrest", "Pirzelune"});
             // Moves away from Pirzelune, which makes it the newest place in the history. The
             // dialog below goes there without a row being chosen first.
             Open(kDrugs, {"Drug names"});
             RunDialog(Command::History, [](QDialog& dialog) { Click(dialog, kGoTo); });
         },
         1, Keys, "Cardiac arrest", "Pirzelune"},
        {"drill-down menu",
         [&] {
             Open(kDrugs, {"Indications index"});
             ChooseFromPopup(0, 4);
         },
         1, Mouse, "Cardiac arrest", "Pirzelune"},
        {"a plain chapter",
         [&] {
             Open(16, {"Unit 1", "Disorders of the heart", "Outlook"});
             // Volume 16 here steps between plain chapters, so the rule is tried outside the
             // indexes too.
             StepTitle(kBackward);
         },
         1, Keys, "Disorders of the heart", "Management of hiccups in adults"},
        {"the volume",
         [&] {
             Open(16, {"Unit 1", "Disorders of the heart", "Outlook"});
         },
         3, Mouse, "Imaginary Practice", "Unit 1"},
        {"the list of volumes", [&] { Open(kDrugs, {"Drug names"}); }, 2, Keys, "VEXO - Vexorium",
         "Invented Formulary"},
    };
    for (const auto& [route, arrive, rows, by, level, selected] : kClimbs) {
        arrive();
        // Taken before the climb, for the check that Enter leads back to the same place.
        const std::string from = Path();
        Climb(rows, by);
        EXPECT_EQ(Title(), level) << route;
        EXPECT_EQ(SelectedEntry(), selected) << route;
        // A selection scrolled out of sight would pass the check of its title. The index must lie
        // from the top entry up to, but not including, top plus visible rows: with top 10 and 8
        // rows, 10 to 17.
        const int index = Contents().GetSelectedIndex();
        EXPECT_GE(index, Contents().GetTopIndex()) << route;
        EXPECT_LT(index, Contents().GetTopIndex() + Contents().GetVisibleRows()) << route;
        // After a longer climb a single Enter opens the level between, not the entry the reader
        // came from.
        if (rows == 1) {
            Press(Qt::Key_Return);
            EXPECT_EQ(Path(), from) << route << ": Enter opens the entry again";
        }
    }
}

// The steps build on each other: each way back is followed by a title step, which shows that the
// reader stands among the entry's siblings in the index and not merely on the same document.
TEST_F(IndexEntries, HistoryBookmarksThePopupAndTheVolumePaneReturnToTheEntryInItsIndex) {
    StartOnCrossCheckBooks();
    Open(kDrugs, {"Indications index", "Cardiomegaly", "Cormuxane"});
    RunDialog(Command::Bookmark, [](QDialog& dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, CBookmarkDlg::kTitleEdit).text(),
                  "Cardiomegaly: Cormuxane");
        // Enter in the widget that has the focus stores the bookmark, as the size check after the
        // dialog confirms.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(g_bookmarkList.size(), 1U);

    // After a restart the bookmark still leads into the index, among the entry's siblings.
    Start();
    // Leaves the index first, so that the path checked next can come from the bookmark alone.
    Open(kDrugs, {"Drug names"});
    RunDialog(Command::Bookmark, [](QDialog& dialog) { Click(dialog, kGoTo); });
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");
    StepTitle(kForward);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Fenmuxane");

    // The History dialog's newest entry is the one just left.
    Open(kDrugs, {"Drug names"});
    RunDialog(Command::History, [](QDialog& dialog) {
        EXPECT_EQ(Control<CLocationList>(dialog, kLocationList).GetItem(0).text,
                  "Cardiomegaly: Fenmuxane");
        Click(dialog, kGoTo);
    });
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Fenmuxane");
    StepTitle(kBackward);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");

    Open(kDrugs, {"Indications index"});
    ChooseFromPopup(0, 4);
    EXPECT_EQ(Path(), "Indications index/Cardiac arrest/Pirzelune");
    RunDialog(Command::Notes, [](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, CNotesDlg::kHeading).text(),
                  "Note on item: \"Cardiac arrest: Pirzelune\"");
        Click(dialog, IDCANCEL);
    });
    // Pirzelune ends its heading, so the step goes on into Cardiomegaly. The place it reaches is
    // also the one that the status bar has to bring back below.
    StepTitle(kForward);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");

    // The volume's pane in the status bar returns to the place left in it.
    Open(16, {});
    // Cormuxane was last reached by a title step and not opened by its route, so the pane must
    // remember where the reader moved to within the volume.
    Click(*Frame().statusBar(), kDrugs);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");
}

}  // namespace
}  // namespace vexo
