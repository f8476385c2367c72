// The main window and the dialogs on a screen that is small for their size, as twice the scale
// makes a laptop's. This test runs on such a screen alone.
#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include "core/search/search_query.h"
#include "core/search/search_state.h"
#include "core/search/tokenizer.h"
#include "ui/interact/interaction_tool.h"
#include "ui/picture/choose_picture_dialog.h"
#include "ui/picture/picture_dialog.h"
#include "ui/search/search_dialog.h"
#include "ui/search/search_results_dialog.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/screen.h"
#include "ui/widgets/painted_list.h"

// GoogleTest finds this by argument-dependent lookup, so it must stand in the global namespace,
// where QSize is. A failed comparison then reads "640 by 450" instead of raw bytes.
void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " by " << size.height();
}

namespace vexo {
namespace {

// In device-independent pixels: at a scale of 2 this is a screen of 1280 by 900 physical ones.
constexpr QSize kScreen(640, 450);

QRect GetScreen() {
    return QApplication::primaryScreen()->availableGeometry();
}

QRect GetGlobalRect(const QWidget& control) {
    return {control.mapToGlobal(QPoint()), control.size()};
}

// With its decoration, and every button that it shows.
void ExpectOnScreen(const QWidget& window, const std::string& what) {
    EXPECT_TRUE(GetScreen().contains(window.frameGeometry()))
        << what << " at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << ", "
        << window.frameGeometry().width() << " by " << window.frameGeometry().height();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // A button on a tab page that is not in front does not count as shown. The search also
        // descends into child windows, whose buttons are left out here.
        if (button->isVisibleTo(&window) && button->window() == &window) {
            EXPECT_TRUE(GetScreen().contains(GetGlobalRect(*button)))
                << what << ", button " << button->text().toStdString();
            // A button can lie on the screen and still be cut off by the edge of its window, so
            // both are checked.
            EXPECT_TRUE(
                window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())))
                << what << ", button " << button->text().toStdString() << " lies inside the window";
        }
    }
}

// It can be made as large as the screen allows, and no larger is needed.
void ExpectFitsWhenResized(QWidget& window, const std::string& what) {
    // The frame's share of the size. If it took 4 across and 30 down, the window itself would have
    // 636 by 420 of the 640 by 450.
    const QSize decoration = window.frameGeometry().size() - window.size();
    const QSize room = GetScreen().size() - decoration;
    window.resize(room);
    // Qt holds a resize to the window's minimum size, so a minimum larger than the screen shows up
    // as a difference here.
    EXPECT_EQ(window.size(), room) << what;
    // The framed window is now exactly as large as the screen, so it fits at this one position.
    window.move(GetScreen().topLeft());
    ExpectOnScreen(window, what + ", resized to the screen");
}

class SmallScreen : public CAppTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so a wrong screen gives
        // this message and not a string of misleading ones.
        ASSERT_EQ(std::pair(GetScreen().width(), GetScreen().height()),
                  std::pair(kScreen.width(), kScreen.height()))
            << "the test's screen and scale were not set";
        Start();
    }
};

TEST_F(SmallScreen, TheMainWindowShowsItsStatusBarAndCanBeResizedToFit) {
    ExpectOnScreen(Frame(), "main window");
    EXPECT_TRUE(GetScreen().contains(GetGlobalRect(*Frame().statusBar())));
    ExpectFitsWhenResized(Frame(), "main window");
}

TEST_F(SmallScreen, TheInteractionToolShowsHelpAndClose) {
    OnNextDialog([](QDialog& tool) {
        ExpectOnScreen(tool, "interaction tool");
        // Asked for by name, because ExpectOnScreen passes over hidden buttons and would not
        // notice that one of these is missing.
        for (const int id : {CInteractionToolDlg::kHelpButton, CInteractionToolDlg::kCloseButton}) {
            const auto& button = Control<QPushButton>(tool, id);
            EXPECT_TRUE(button.isVisible()) << id;
            EXPECT_TRUE(tool.rect().contains(QRect(button.mapTo(&tool, QPoint()), button.size())))
                << "button " << id << " lies inside the dialog";
        }
        ExpectFitsWhenResized(tool, "interaction tool");
        Click(tool, CInteractionToolDlg::kCloseButton);
    });
    Choose(Command::Interactions);
}

TEST_F(SmallScreen, TheDialogsOfADocumentOpenOnTheScreen) {
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    const std::pair<Command, const char*> dialogs[] = {
        {Command::Save, "save"},
        {Command::Notes, "notes"},
        {Command::Bookmark, "bookmark"},
        {Command::Search, "search"},
    };
    for (const auto& [command, what] : dialogs) {
        // The checks stand in a handler that runs when a dialog comes up. Without this flag, a
        // command that opened nothing would pass.
        bool opened = false;
        OnNextDialog([&opened, what = std::string(what)](QDialog& dialog) {
            opened = true;
            ExpectOnScreen(dialog, what);
            dialog.reject();
        });
        Choose(command);
        EXPECT_TRUE(opened) << what;
    }
}

// Its list asks for more room than the screen has.
TEST_F(SmallScreen, TheSearchResultsShowTheirWholeListAndTheirButtons) {
    const SearchParameters parameters;
    g_pSearchState.m_pHits =
        CSearchQuery().Run(Tokenize("pressure", parameters.area).tokenTexts, parameters).hits;
    // An empty list would need no scrolling and prove nothing.
    ASSERT_FALSE(g_pSearchState.m_pHits.empty());
    bool opened = false;
    OnNextDialog([&opened](QDialog& results) {
        opened = true;
        ExpectOnScreen(results, "search results");
        const auto& list = Control<QAbstractScrollArea>(results, CSearchResultsDlg::kList);
        const QScrollBar& bar = *list.verticalScrollBar();
        // The bar stands at the list's right edge, so a list cut off by the dialog would lose it
        // first.
        EXPECT_TRUE(results.rect().contains(QRect(bar.mapTo(&results, QPoint()), bar.size())))
            << "the list's scroll bar lies inside the dialog";
        results.reject();
    });
    View().Run(Command::Results);
    EXPECT_TRUE(opened);
}

// The size that its layout asks for fits the screen, and none of it is taken away.
TEST_F(SmallScreen, TheSearchDialogOpensAtItsOwnSizeWhereThatFits) {
    bool opened = false;
    OnNextDialog([&opened](QDialog& dialog) {
        opened = true;
        ExpectOnScreen(dialog, "search");
        // Equal sizes show that the dialog was neither cut down to the screen nor stretched; the
        // word list is checked too, as it could be squeezed within a dialog of the right size.
        EXPECT_EQ(dialog.size(), dialog.sizeHint());
        const auto& words = Control<QWidget>(dialog, CSearchDlg::kWordList);
        EXPECT_EQ(words.width(), words.sizeHint().width());
        dialog.reject();
    });
    Choose(Command::Search);
    EXPECT_TRUE(opened);
}

// The table is as wide as the screen: stepped right, its caption buttons would be off it.
TEST_F(SmallScreen, CascadeKeepsEveryWindowOnTheScreen) {
    Open(16, {"Heart and circulation", "Hypertension"});
    // Two different rows, so that two picture windows are open to be cascaded.
    for (const int row : {0, 3}) {
        OnNextDialog([row](QDialog& dialog) {
            Control<CPaintedList>(dialog, CChoosePictureDlg::kList).SelectRow(row);
            Click(dialog, IDOK);
        });
        Choose(Command::Pictures);
    }
    const QList<CPictureDlg*> windows = View().findChildren<CPictureDlg*>();
    ASSERT_EQ(windows.size(), 2);
    // Makes sure that the case is the hard one: a window wider than 640 - 70 = 570 leaves less
    // than 70 beside it. With narrower pictures the cascade could step right and stay on the
    // screen anyway.
    ASSERT_TRUE(std::ranges::any_of(windows, [](const CPictureDlg* window) {
        return window->frameGeometry().width() > GetScreen().width() - 70;
    })) << "no window is too wide to step right";
    Choose(Command::Cascade);
    for (const CPictureDlg* window : windows)
        ExpectOnScreen(*window, window->windowTitle().toStdString());
}

TEST_F(SmallScreen, TheHelpWindowOpensOnTheScreen) {
    Choose(Command::HelpContents);
    ASSERT_TRUE(FindHelpWindow());
    ExpectOnScreen(*FindHelpWindow(), "help");
    FindHelpWindow()->close();
}

}  // namespace
}  // namespace vexo
