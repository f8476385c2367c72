// An index entry, reached by every route the reader has, stands in its index under the heading
// that lists it.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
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
#include "ui/support/app_test.h"

namespace vexo {
namespace {

constexpr VolumeNumber kDrugs = 17;

class IndexEntries : public CAppTest {
protected:
    // The independent writer's books in place of the sample.
    void StartOnCrossCheckBooks() {
        CopyCrossCheckDir("books/data", m_directory / "books");
        WriteDataLocation((m_directory / "books").string());
        Start();
    }

    // The rows below the volume's, joined by slashes.
    [[nodiscard]] std::string Path() const {
        std::string path;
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
        for (int wait = 0; wait < 100 && button.isDown(); ++wait)
            QTest::qWait(10);
    }

    // The off-screen platform leaves no window active once a dialog or a menu has closed.
    void RunDialog(Command command, DialogScript script) {
        OnNextDialog(std::move(script));
        Choose(command);
        ShowActive(Frame());
    }

    // Chooses entry `row` of the drill-down menu of entry `index` of the level, by keys.
    void ChooseFromPopup(int index, int row) {
        auto& contents = Control<CTitleListBox>(View(), kContentsList);
        contents.setFocus();
        contents.SelectIndex(index);
        QTimer chooser;
        chooser.callOnTimeout([row] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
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

    struct Walk {
        std::initializer_list<std::string_view> from;
        Direction direction;
        const char* to;
    };
    void RunWalks(std::span<const Walk> walks) {
        for (const auto& [from, direction, to] : walks) {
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

TEST_F(IndexEntries, HistoryBookmarksThePopupAndTheVolumePaneReturnToTheEntryInItsIndex) {
    StartOnCrossCheckBooks();
    Open(kDrugs, {"Indications index", "Cardiomegaly", "Cormuxane"});
    RunDialog(Command::Bookmark, [](QDialog& dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, CBookmarkDlg::kTitleEdit).text(),
                  "Cardiomegaly: Cormuxane");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(g_bookmarkList.size(), 1U);

    // After a restart the bookmark still leads into the index, among the entry's siblings.
    Start();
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
    StepTitle(kForward);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");

    // The volume's pane in the status bar returns to the place left in it.
    Open(16, {});
    Click(*Frame().statusBar(), kDrugs);
    EXPECT_EQ(Path(), "Indications index/Cardiomegaly/Cormuxane");
}

}  // namespace
}  // namespace vexo
