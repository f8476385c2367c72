/*
 * Drives the program's main window with keys, clicks and timer calls, and checks where the reader
 * ends up: the title, the selected row, the hint in the status bar, the path and the panes. SetUp
 * starts the program for each test; two tests then write data of their own, point the program at
 * it and start it again. Time moves only when Pause() moves it, so what waits for a pause cannot
 * happen by chance. A dialog is answered by a handler that is set before the step that opens the
 * dialog.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "core/base/settings.h"
#include "core/browse/navigator.h"
#include "core/notes/history.h"
#include "core/notes/user_lists.h"
#include "core/search/search_state.h"
#include "mkdata/data_set.h"
#include "ui/app/status_bar.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/navigator_bar.h"
#include "ui/notes/location_list.h"
#include "ui/search/search_dialog.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/text_pane_widget.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

class Browsing : public CAppTest {
protected:
    void SetUp() override { Start(); }

    // Both lookups ask View() anew at each call, so no reference is kept across a second Start().
    CTitleListBox& Contents() const { return Control<CTitleListBox>(View(), kContentsList); }
    CTextPaneWidget& Pane(int id = kMainPane) const { return Control<CTextPaneWidget>(View(), id); }
    void OpenDosage() { Open(17, {"Drug names", "Dovagulane", "Uses and dosage"}); }

    // Moves the clock and then runs the timer's work by hand, so that no test really waits.
    // OnTimer() without the clock step leaves a pending pause pending.
    void Pause() {
        m_clock.now += 600ms;
        View().OnTimer();
    }

    // Tries points 5 pixels apart, row by row from the top, and returns the first that hits a
    // link, in the pane's own coordinates. Throwing stops a test that would otherwise click on
    // plain text.
    QPoint FindLink() const {
        for (int y = 0; y < Pane().height(); y += 5) {
            for (int x = 0; x < Pane().width(); x += 5) {
                if (Pane().GetPane().PickTerm({x, y}).result == CTextPane::PickResult::Link)
                    return {x, y};
            }
        }
        throw std::runtime_error("no link");
    }
};

// No widget is named for the keys, so this also checks that the focus lands where the next key is
// needed. After each climb the list has the entry just left selected: first "Uses and dosage",
// then "Dovagulane".
TEST_F(Browsing, ByKeyboardDownToADocumentAndUpAgain) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        Press(key);
    ASSERT_EQ(Title(), "Drug names");
    QTest::keyClicks(QApplication::focusWidget(), "dovag");
    // The clock has not moved since the typing, so Enter itself has to apply the typed text.
    Press(Qt::Key_Return);
    EXPECT_EQ(Title(), "Dovagulane") << "Enter does not wait for the pause";
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Title(), "Uses and dosage");
    EXPECT_TRUE(Pane().isVisible());

    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    EXPECT_EQ(Title(), "Dovagulane");
    EXPECT_EQ(StripMarkup(Contents().GetSelectedText()), "Uses and dosage");
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return})
        Press(key);
    EXPECT_EQ(Title(), "Drug names");
    EXPECT_EQ(StripMarkup(Contents().GetSelectedText()), "Dovagulane");
}

// Two pauses follow each other: the first moves the list to the typed name, the second fills the
// topics of the selected drug.
TEST_F(Browsing, TheSubheadingAndThenTheTopicsFollowAPause) {
    Open(17, {"Drug names"});
    QTest::keyClicks(&Control(View(), kSubheadingEdit), "dovag");
    // The clock has not moved yet, so this timer call must leave the first row selected.
    View().OnTimer();
    EXPECT_EQ(Contents().GetSelectedIndex(), 0);
    Pause();
    EXPECT_EQ(StripMarkup(Contents().GetSelectedText()), "Dovagulane");

    auto& topics = Control<QComboBox>(View(), kTopicCombo);
    EXPECT_FALSE(topics.isEnabled());
    Pause();
    ASSERT_TRUE(topics.isEnabled());
    QTest::keyClick(&topics, Qt::Key_Down);
    // Lets pending events run before the title is read.
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Uses and dosage");
    EXPECT_EQ(topics.currentText(), "Uses and dosage");
}

// The cursor is moved once and then only the content below it changes, so the hint has to be
// worked out again without any mouse event.
TEST_F(Browsing, TheHintFollowsTheRowsUnderACursorThatStandsStill) {
    const auto& bar = static_cast<const CVolumeStatusBar&>(*Frame().statusBar());
    Open(17, {"Drug names"});
    // The viewport is the target because a scrolling widget gets its mouse events there.
    QTest::mouseMove(Contents().viewport(), Contents().GetRowRect(0).center());
    EXPECT_EQ(bar.GetHintText(), "Click the right mouse button for subheadings");
    QTest::mouseMove(&Control(View(), kPathList), {5, 5});
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1") << "the list has been left";
    QTest::mouseMove(Contents().viewport(), Contents().GetRowRect(0).center());

    // The drug's topics fill the list under the cursor, which has not moved.
    Press(Qt::Key_Return);
    ASSERT_EQ(Title(), "Aldravol");
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1");

    Open(17, {"Drug names"});
    EXPECT_EQ(bar.GetHintText(), "Click the right mouse button for subheadings");
    // A document's text takes the list's place.
    Press(Qt::Key_Return);
    // The first Enter opened the drug's topics, and this one opens the first topic's text.
    Press(Qt::Key_Return);
    ASSERT_TRUE(Browser().IsDocumentShown());
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1");
}

// A menu opened by its key leaves the cursor over the list. The desktop tells the list that the
// cursor has left it only once the menu has shown the prompt of its first item.
TEST_F(Browsing, AMenuOpenedByKeyOverTheListKeepsThePromptOfItsItem) {
    const auto& bar = static_cast<const CVolumeStatusBar&>(*Frame().statusBar());
    Open(17, {"Drug names"});
    QTest::mouseMove(Contents().viewport(), Contents().GetRowRect(0).center());
    ASSERT_EQ(bar.GetHintText(), "Click the right mouse button for subheadings");

    // The menu key goes to the active window, so the frame has to be that first.
    QApplication::setActiveWindow(&Frame());
    Press(Qt::Key_S, Qt::AltModifier);
    // The cast gives null for a popup that is not a menu, and the assertion then ends the test
    // before the pointer is used.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_TRUE(menu->activeAction());
    const QString prompt = menu->activeAction()->statusTip();
    ASSERT_EQ(bar.GetHintText(), prompt);
    // Sends the late event by hand, after the menu's prompt is already shown; the prompt must
    // survive it.
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(Contents().viewport(), &left);
    EXPECT_EQ(bar.GetHintText(), prompt);

    // Escape closes one popup at a time, so this repeats until none is left. The check below needs
    // that: leaving the list clears the hint only with no menu open.
    while (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTest::mouseMove(&Control(View(), kPathList), {5, 5});
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1") << "with no menu open, leaving clears";
}

// The button is there in volume 17 but not in 16. The test notes its place in 17, puts the cursor
// there while 16 is open, and then switches volumes without touching the mouse.
TEST_F(Browsing, AButtonThatAppearsUnderACursorThatStandsStillGivesItsHint) {
    const auto& bar = static_cast<const CVolumeStatusBar&>(*Frame().statusBar());
    const QWidget& drugNames = Control(View(), kDrugNamesButton);
    // Visibility is checked too, since a hidden button keeps its rectangle.
    const auto isUnderCursor = [&] {
        return drugNames.isVisible() &&
               drugNames.rect().contains(drugNames.mapFromGlobal(QCursor::pos()));
    };
    const auto goTo = [&](VolumeNumber volume) {
        Open(volume, {});
        // Lets the layout settle, so that the positions read afterwards are those of the new
        // volume.
        QApplication::processEvents();
    };
    goTo(17);
    const QPoint place = drugNames.mapTo(&View(), drugNames.rect().center());
    goTo(16);
    QTest::mouseMove(&View(), place);
    ASSERT_FALSE(isUnderCursor());
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1");

    goTo(17);
    ASSERT_TRUE(isUnderCursor());
    EXPECT_EQ(bar.GetHintText(), "Go to alphabetical list of generic and trade names");
    goTo(16);
    EXPECT_EQ(bar.GetHintText(), "For Help, press F1");
}

// The link is in volume 17 and leads to volume 16. The main pane follows it, while the split pane
// still holds the dosage text.
TEST_F(Browsing, ALinkLeadsAwayWhileTheSplitPaneStays) {
    OpenDosage();
    Click(View(), kSplitButton);
    QTest::mouseDClick(&Pane(), Qt::LeftButton, {}, FindLink());
    EXPECT_EQ(Browser().GetCurrentVolume()->GetNumber(), 16);
    EXPECT_THAT(StripMarkup(Pane(kSplitPane).GetPane().GetText()),
                StartsWith("Dovagulane: Uses and dosage\r\nAtrial"));
    EXPECT_TRUE(MenuItem(Command::Split).isChecked());

    Click(*Frame().statusBar(), kDrugVolume);
    EXPECT_EQ(Title(), "Uses and dosage") << "the volume remembers its place";
}

// The path names the document with the search's marks too, and they go with the search.
TEST_F(Browsing, ClearSearchTakesTheMarksOutOfThePathToo) {
    // The path is compared as a picture, which shows the marks as the reader sees them.
    const auto lookAtPath = [this] { return Control(View(), kPathList).grab().toImage(); };
    // Set before the click, because the dialog is opened by that click. The term is typed into
    // whatever has the focus in it.
    OnNextDialog([](QDialog& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "hypertension");
        Click(dialog, CSearchDlg::kClose);
    });
    Click(View(), kSearchButton);
    ShowActive(Frame());
    Choose(Command::NextHit);
    ASSERT_TRUE(Browser().IsDocumentShown());
    // Kept so that GoToHit can return to the same document after the search is cleared.
    const Location hit{Browser().GetCurrentVolume()->GetNumber(), Browser().GetCurrentPosition()};
    ASSERT_THAT(Title(), HasSubstr("hypertension"));
    const QImage marked = lookAtPath();

    Choose(Command::ClearSearch);
    const QImage cleared = lookAtPath();
    Browser().GoToHit(hit);
    EXPECT_EQ(lookAtPath(), cleared);
    // Without this check the equal pictures would prove nothing, as marks that were never drawn
    // would pass too.
    EXPECT_NE(cleared, marked);
    // Back to the document that was marked finds it unmarked too.
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    Click(View(), kBackButton);
    ASSERT_EQ(Browser().GetCurrentPosition(), hit.item);
    EXPECT_EQ(lookAtPath(), cleared);
    EXPECT_THAT(Pane().GetPane().GetText(), testing::Not(HasSubstr(StyleCode(TS_HIT))));
}

// Copy is disabled until something is selected. The drag runs along one height, from the left edge
// to the right, and so takes the first line of the text.
TEST_F(Browsing, CopyTakesTheSelectionAndCopyAllTheCitationToo) {
    OpenDosage();
    EXPECT_FALSE(MenuItem(Command::Copy).isEnabled());
    QTest::mousePress(&Pane(), Qt::LeftButton, {}, {2, 10});
    QTest::mouseMove(&Pane(), {Pane().width() - 5, 10});
    QTest::mouseRelease(&Pane(), Qt::LeftButton, {}, {Pane().width() - 5, 10});
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString line = QApplication::clipboard()->text();
    EXPECT_THAT(line.toStdString(), StartsWith("Atrial fibrillation: 2 to 5 mg"));

    Choose(Command::CopyAll);
    // The headings come first and then the text, whose first line must be the very line that Copy
    // gave.
    EXPECT_THAT(QApplication::clipboard()->text().toStdString(),
                HasSubstr("Dovagulane\nUses and dosage\n" + line.toStdString() + '\n'));
}

// The popup opens from inside sendEvent(), and the result is checked right after it, so something
// must press the keys in the meantime. The timer does: at each turn it takes the first entry of
// the popup that is open, level by level, until a document is reached.
TEST_F(Browsing, ThePopupDrillsDownToADocument) {
    Open(17, {});
    Contents().SelectIndex(1);
    QTimer chooser;
    chooser.callOnTimeout([] {
        // With no popup open the timer has nothing to press, so it does no harm before and after.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    chooser.start(0);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(&Contents(), &event);
    EXPECT_TRUE(Browser().IsDocumentShown());
    EXPECT_EQ(Browser().GetPathLength(), 5);
}

// A root that claims to be an alias is no index entry: each route to it opens the volume's first
// document, as it does on a sound root.
TEST_F(Browsing, ARootThatClaimsToBeAnAliasOpensTheVolumesStart) {
    constexpr std::size_t kHighByteOfRootFlags = 1;
    // Works on a copy in the sandbox's directory, so that the sample data stays as it is.
    std::filesystem::copy(VEXO_SAMPLE_DIR "/data", "damaged");
    std::string table = ReadFile("damaged/17.tn");
    // The shift binds tighter than the |, so the flag is first brought down to its place in the
    // high byte and then added to the bits already there.
    table[kHighByteOfRootFlags] = static_cast<char>(table[kHighByteOfRootFlags] | RF_ALIAS >> 8);
    WriteFile("damaged/17.tn", table);
    WriteDataLocation((m_directory / "damaged").string());
    // SetUp has already started the program on other data; this start picks up the damaged set.
    Start();

    const auto goTo = [this](Command command) {
        // The first entry starts selected.
        OnNextDialog([](QDialog& dialog) { Click(dialog, kGoTo); });
        Choose(command);
        ShowActive(Frame());
    };
    const std::pair<const char*, std::function<void()>> kRoutes[] = {
        {"bookmark", [&] { goTo(Command::Bookmark); }},
        {"history", [&] { goTo(Command::History); }},
        {"Back", [&] { Click(View(), kBackButton); }},
    };
    // Each route begins in volume 16, so arriving in the drug volume is the route's own doing. The
    // lists are filled after Open(), so each holds just the root when the route is taken. The 11
    // in the entry is volume 17 in hexadecimal.
    for (const auto& [route, choose] : kRoutes) {
        Open(16, {});
        g_bookmarkList = {"Root of drug volume|11|0|0"};
        g_historyList = {"Root of drug volume|11|0|0"};
        choose();
        ASSERT_TRUE(Browser().IsDocumentShown()) << route;
        // GetFirstLeaf(0) goes from the root, item 0, down to the first document.
        EXPECT_EQ(Browser().GetCurrentPosition(), FindVolume(kDrugVolume)->GetFirstLeaf(0))
            << route;
        EXPECT_EQ(Browser().GetPathLength(), 3) << route;
    }
}

// The entry left at the end of a level of tens of thousands is selected in view after the climb,
// whether the reader opened it from the list or came by a bookmark.
TEST_F(Browsing, ClimbingToTheEndOfALongLevelShowsTheEntryLeft) {
    // The numbers start at 100000 so that all titles have six digits and sort as text in the order
    // of their numbers. Index 29998 is then "Entry 129998".
    constexpr int kEntries = 30000;
    mkdata::Entry level = mkdata::Heading("Long");
    for (int i = 0; i < kEntries; ++i)
        level.children.push_back(mkdata::Document("Entry " + std::to_string(100000 + i), "Text"));
    mkdata::WriteDataSet("long", {.volumes = {{16, "Book", {level}}}});
    WriteDataLocation((m_directory / "long").string());
    Start();
    // Goes up by way of the path: its list gets the focus, Up moves to the parent, and Enter opens
    // it.
    const auto climb = [this] {
        Control(View(), kPathList).setFocus();
        Press(Qt::Key_Up);
        Press(Qt::Key_Return);
    };

    Open(16, {"Long"});
    Press(Qt::Key_End);
    // End selects the last entry and Up the one before it, so the selection checked later is not
    // simply the end of the list.
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    ASSERT_EQ(Title(), "Entry 129998");
    climb();
    EXPECT_EQ(Contents().GetSelectedIndex(), kEntries - 2);
    // The list is scrolled as far as it goes: with 20 visible rows, the top one would be 29980.
    EXPECT_EQ(Contents().GetTopIndex(), kEntries - Contents().GetVisibleRows());

    // The level was left near its end; a bookmark leads back to an entry far above that.
    const std::pair<int, const char*> kBookmarks[] = {{kEntries - 2, "Entry 129998"},
                                                      {5, "Entry 100005"}};
    // Index 5 becomes item 7, and its row must be selected although the level was last left at row
    // 29998.
    for (const auto& [index, title] : kBookmarks) {
        // The level's first entry is item 2.
        g_bookmarkList = {MakeLocationEntry("Far", {16, static_cast<ItemNumber>(index + 2)})};
        OnNextDialog([](QDialog& dialog) { Click(dialog, kGoTo); });
        Choose(Command::Bookmark);
        ShowActive(Frame());
        ASSERT_EQ(Title(), title);
        climb();
        EXPECT_EQ(Contents().GetSelectedIndex(), index) << title;
        EXPECT_EQ(StripMarkup(Contents().GetSelectedText()), title);
    }
}

// The size hint is the least width the view's layout asks for, so a bar that needs more would show
// here. Both volumes are tried because their buttons differ.
TEST_F(Browsing, BothBarsFitTheNarrowestWindow) {
    for (const VolumeNumber volume : {16, 17}) {
        Open(volume, {});
        QApplication::processEvents();
        EXPECT_LE(View().minimumSizeHint().width(), 648);
    }
}

// Shift+F1 makes the next click ask for help. No handler is set for a search dialog, as none may
// open. The missing override cursor shows that the mode has ended with that one click.
TEST_F(Browsing, ContextHelpExplainsAButtonAndDoesNotRunIt) {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    Click(View(), kSearchButton);
    EXPECT_THAT(TakeHelpTitle(), HasSubstr("Search"));
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(Browsing, TheNavigatorStepsThroughAFilledList) {
    OpenDosage();
    EXPECT_FALSE(MenuItem(Command::NavigatorBar).isEnabled());
    const std::vector<ItemNumber> topics = Browser().GetTopics();
    // The two lists run in parallel: a title belongs to the target at the same index, so both must
    // grow together.
    for (int i = 0; i < 3; ++i) {
        g_navTargets.push_back({17, topics[i]});
        g_navTitles.push_back(Browser().GetTopicTitle(i));
    }
    g_pSearchState.m_pDrugMarks = {"dovagulane"};
    // Opened again now that the targets and marks are filled in.
    OpenDosage();

    Choose(Command::NavigatorBar);
    CNavigatorBar& bar = *View().findChild<CNavigatorBar*>();
    EXPECT_EQ(bar.pos(), QPoint(50, 400));
    EXPECT_TRUE(MenuItem(Command::NavigatorBar).isChecked());
    // The document shown is topic 0, so the button leads to 1 and the command to 2. That is the
    // last target, which is why the button is then disabled. Going back, the command leads to 1
    // and the Up key in the combo box to 0.
    Click(bar, CNavigatorBar::kNextButton);
    Choose(Command::NextInteraction);
    EXPECT_EQ(Browser().GetCurrentPosition(), topics[2]);
    EXPECT_FALSE(Control(bar, CNavigatorBar::kNextButton).isEnabled());
    Choose(Command::PrevInteraction);
    QTest::keyClick(&Control(bar, CNavigatorBar::kTitlesCombo), Qt::Key_Up);
    EXPECT_EQ(Browser().GetCurrentPosition(), topics[0]);

    // This removes the bar itself, so the reference above must not be used from here on.
    Choose(Command::ClearInteractions);
    EXPECT_EQ(View().findChild<CNavigatorBar*>(), nullptr);
    EXPECT_FALSE(MenuItem(Command::NextInteraction).isEnabled());
}

}  // namespace
}  // namespace vexo
