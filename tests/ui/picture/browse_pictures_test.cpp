// The picture windows, as the view and the Windows menu use them.
#include <filesystem>

#include <QMenu>

#include "core/base/settings.h"
#include "support/picture_entries.h"
#include "ui/app/splash.h"
#include "ui/notes/save_dialog.h"
#include "ui/notes/save_list_dialog.h"
#include "ui/picture/choose_picture_dialog.h"
#include "ui/picture/picture_view.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/screen.h"
#include "ui/widgets/painted_list.h"

namespace vexo {
namespace {

using testing::ElementsAre;

// Puts a main frame on one volume with two documents and goes to the one with three pictures. Rows
// 0, 1 and 2 of the choosing dialog are then A, B & C and D, and A alone carries a link. The other
// document has a single picture.
class BrowsePictures : public CUiTest {
protected:
    BrowsePictures() {
        const std::string link = StyleCode(TS_LINK) + "11|1|" + StyleCode(TS_LINKEND);
        OpenDataSet(
            {{{kDrugVolume,
               "Drugs",
               {DocumentWith("Monograph", {Figure("Only")}),
                DocumentWith("Drug", {Figure("A", link), Figure("B & C"), Figure("D")})}}}});
        // The frame is optional so that it can be built here, after the data set is open; a plain
        // member would be built before this body runs.
        m_frame.emplace();
        ShowActive(*m_frame);
        View().GetBrowser().GoToHit({kDrugVolume, Item(kDrugVolume, "Drug")});
    }

    CBrowse& View() { return m_frame->GetView(); }

    // Returns the newest window.
    CPictureDlg* Open(int row) {
        OnNextDialog([row](QDialog& dialog) {
            Control<CPaintedList>(dialog, CChoosePictureDlg::kList).SelectRow(row);
            Click(dialog, IDOK);
        });
        View().Run(Command::Pictures);
        // findChildren lists children in the order they were added. If the limit refuses a new
        // window, this is one that was open before.
        return View().findChildren<CPictureDlg*>().last();
    }

    // The windows that the menu lists, with a star behind the checked one.
    QStringList ReadMenu() {
        auto* menu = qobject_cast<QMenu*>(
            Control<QAction>(*m_frame, static_cast<int>(Command::Cascade)).parent());
        // The signal is sent by hand, so that the entries are brought up to date without a menu
        // popping up.
        emit menu->aboutToShow();
        QStringList items;
        // The two actions ahead of the window entries are left out; sliced needs at least that
        // many to be there.
        for (const QAction* action : menu->actions().sliced(2))
            items.append(action->text() + (action->isChecked() ? "*" : ""));
        return items;
    }

    std::optional<CMainFrame> m_frame;
};

TEST_F(BrowsePictures, KeepsFourWindowsInTheirSlots) {
    CPictureDlg* first = Open(0);
    CPictureDlg* second = Open(0);
    Open(2);
    Open(2);
    EXPECT_TRUE(m_prompter.messages.empty());
    Open(1);
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("The maximum number of open windows has been reached!"));

    // Paging changes the title in slot 2 from A to B & C and moves nothing. The ampersand is
    // doubled because a single one would mark a mnemonic in a menu.
    Click(*second, CPictureDlg::kNext);
    EXPECT_THAT(ReadMenu(), ElementsAre("&1 A", "&2 B && C*", "&3 D", "&4 D"));
    first->close();
    // Closing the first window moves the others up a slot. Commands count from zero, so
    // FirstWindow + 1 is entry 2, by now the first D.
    View().Run(Command::FirstWindow + 1);
    EXPECT_THAT(ReadMenu(), ElementsAre("&1 B && C", "&2 D*", "&3 D"));
    View().Run(Command::CloseAllWindows);
    EXPECT_THAT(ReadMenu(), ElementsAre());
    EXPECT_FALSE(View().IsEnabled(Command::Cascade));
}

TEST_F(BrowsePictures, EscapeClosesAndGivesSaveAndPrintBack) {
    CPictureDlg* window = Open(0);
    EXPECT_FALSE(Control(View(), kPrintButton).isEnabled());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(Control(View(), kPrintButton).isEnabled());
    EXPECT_THAT(ReadMenu(), ElementsAre());
}

TEST_F(BrowsePictures, WhileOneIsOpenOnlyTheButtonsLeadToTheWaitingLists) {
    // Puts an entry on the save list while no picture is open; the print list stays empty, which
    // is why the two buttons differ below.
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kAdd);
    });
    View().Run(Command::Save);
    Open(0);
    const auto menuItem = [this](Command command) -> QAction& {
        return Control<QAction>(*m_frame, static_cast<int>(command));
    };
    EXPECT_FALSE(menuItem(Command::Save).isEnabled());
    EXPECT_FALSE(menuItem(Command::Print).isEnabled());
    EXPECT_FALSE(Control(View(), kPrintButton).isEnabled()) << "the print list is empty";
    ASSERT_TRUE(Control(View(), kSaveButton).isEnabled());

    bool editsTheList = false;
    OnNextDialog([&](QDialog& dialog) {
        editsTheList = dynamic_cast<CSaveListDlg*>(&dialog) != nullptr;
        dialog.reject();
    });
    Click(View(), kSaveButton);
    EXPECT_TRUE(editsTheList);
}

TEST_F(BrowsePictures, CascadeSkipsMinimisedWindows) {
    CPictureDlg* const windows[] = {Open(0), Open(1), Open(2)};
    windows[1]->showMinimized();
    View().Run(Command::Cascade);
    // Windows step by 30 both ways from (40, 60). The minimised one takes no step: had it been
    // counted, the third would stand at (100, 120).
    EXPECT_EQ(windows[0]->pos(), QPoint(40, 60));
    EXPECT_EQ(windows[2]->pos(), QPoint(70, 90));
}

// A window as wide as the screen cannot step right: it stays where its caption buttons are seen.
TEST_F(BrowsePictures, CascadeKeepsEachWindowOnTheScreen) {
    CPictureDlg* const windows[] = {Open(0), Open(1)};
    const ScreenRoom room = GetScreenRoom(*windows[1]);
    // Being as wide as the room, it has to go back to x = 0, while a height of 200 leaves y free
    // to take its step to 90.
    windows[1]->setFixedSize(room.GetInside().width(), 200);
    View().Run(Command::Cascade);
    EXPECT_EQ(windows[0]->pos(), QPoint(40, 60));
    EXPECT_EQ(windows[1]->pos(), QPoint(0, 90));
    for (const CPictureDlg* window : windows)
        EXPECT_TRUE(room.area.contains(GetOuterRect(*window, room)));
}

TEST_F(BrowsePictures, GoesToTheMonographWhoseOnlyPictureNeedsNoChoosing) {
    Click(*Open(0), CPictureDlg::kMonograph);
    EXPECT_EQ(View().GetBrowser().GetCurrentPosition(), Item(kDrugVolume, "Monograph"));
    // No answer is registered, since a single picture opens without the choosing dialog. The menu
    // then lists this window alone: the one of A has gone.
    View().Run(Command::Pictures);
    EXPECT_THAT(ReadMenu(), ElementsAre("&1 Only*"));
}

using TitlePictures = CAppTest;

TEST_F(TitlePictures, ShowAtStartUpAndWhenAVolumeOpens) {
    // The key says whether to skip the titles, so FALSE shows them. It has to be stored before
    // Start.
    WritePreferences({{kSkipTitlesKey, "FALSE"}});
    // Three answers wait in line: the first goes to Start, the second to the opened volume, the
    // third to About.
    for (const char* title : {"VEXO", "Orvel Textbook of Primary Care", "About VEXO"}) {
        OnNextDialog([title](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            Click(dialog, CPictureDlg::kClose);
        });
    }
    Start();
    Browser().OpenEntry(0);
    Choose(Command::About);
}

TEST_F(TitlePictures, ThePreferencesMenuTurnsThemOffAndOn) {
    const auto showsTitles = [this] { return MenuItem(Command::TitleGraphics).isChecked(); };
    Start();
    EXPECT_FALSE(showsTitles());
    Choose(Command::TitleGraphics);
    EXPECT_TRUE(showsTitles());
    EXPECT_EQ(ReadPreference(kSkipTitlesKey), "FALSE");
    OnNextDialog([](QDialog& dialog) { Click(dialog, CPictureDlg::kClose); });
    Browser().OpenEntry(0);

    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "VEXO");
        Click(dialog, CPictureDlg::kClose);
    });
    Start();
    EXPECT_TRUE(showsTitles());
    Choose(Command::TitleGraphics);
    EXPECT_FALSE(showsTitles());
    EXPECT_EQ(ReadPreference(kSkipTitlesKey), "TRUE");
    // No answer is registered for these two steps, as neither may show a title any more.
    Browser().OpenEntry(0);
    Start();
}

// The sample without its 256-colour pictures, and without either logo.
TEST_F(TitlePictures, AMissingPictureFileLeavesAWindowWithoutItsPicture) {
    namespace fs = std::filesystem;
    fs::copy(VEXO_SAMPLE_DIR, "disc", fs::copy_options::recursive);
    for (const char* name : {"splash.lz8", "logo.lz8", "logo.lz4", "about.lz8"})
        ASSERT_TRUE(fs::remove(fs::path("disc/data") / name)) << name;
    WriteDataLocation("disc");
    WritePreferences({{kSkipTitlesKey, "FALSE"}});
    g_numColors = 256;
    EXPECT_TRUE(CSplashDlg::ShowIfPresent());

    // The number is how many pictures the window must hold: none for VEXO, as both logo files are
    // gone, but one for About, which has lost about.lz8 alone.
    for (const auto& [title, pictures] :
         {std::pair{"VEXO", 0U}, {"Orvel Textbook of Primary Care", 1U}, {"About VEXO", 1U}}) {
        OnNextDialog([title, pictures](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            EXPECT_EQ(dialog.findChild<CPictureView*>()->GetPane().GetLayout().pictures.size(),
                      pictures)
                << title;
            Click(dialog, CPictureDlg::kClose);
        });
    }
    Start();
    Browser().OpenEntry(0);
    Choose(Command::About);
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
