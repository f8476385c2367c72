/*
 * Walks the application's menus from six starting states and checks that the enabled commands have
 * a visible effect in at least one of them, three colour choices excepted. A walk gathers the
 * enabled commands, then for each one rebuilds the state, takes a text snapshot, chooses the
 * command and compares a second snapshot. Results gather in a map that the walks share, so the
 * verdict comes after the last walk. A second test has the program start an external editor named
 * by environment variables, and checks the message when none can be started.
 */
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "core/base/settings.h"
#include "core/search/search_query.h"
#include "core/search/tokenizer.h"
#include "ui/support/app_test.h"

namespace vexo {
namespace {

// Cancels every modal dialog as soon as it is up.
struct CDialogCanceller : QObject {
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            ++count;
            // Queued, so that the dialog is rejected from the event loop once it has finished
            // showing, not in the middle of its Show event.
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

    // Goes into the snapshot, so a command whose one effect is a modal dialog still counts as
    // doing something.
    int count = 0;
};

class MenuWalk : public CAppTest {
protected:
    MenuWalk() {
        IgnoreDialogs();
        qApp->installEventFilter(&m_canceller);
        // No editor or viewer is to be started.
        qputenv("PATH", m_directory.c_str());
        qunsetenv("VISUAL");
        qunsetenv("EDITOR");
    }
    ~MenuWalk() override { qputenv("PATH", m_path); }

    // The commands that are within reach, opening each menu as the user would.
    static void Collect(const QWidget& menu, std::vector<Command>& commands) {
        for (const QAction* action : menu.actions()) {
            if (!action->isEnabled() || !action->isVisible() || action->isSeparator())
                continue;
            if (QMenu* submenu = action->menu()) {
                // Raised by hand because the menu is not really opened: slots that bring its items
                // up to date run before the items are read.
                emit submenu->aboutToShow();
                Collect(*submenu, commands);
            } else {
                // The action's object name holds the command's number as text; toInt gives 0 for a
                // name that is no number.
                commands.push_back(static_cast<Command>(action->objectName().toInt()));
            }
        }
    }

    std::vector<Command> GetEnabledCommands() const {
        std::vector<Command> commands;
        Collect(*Frame().menuBar(), commands);
        return commands;
    }

    // All that a command can be seen to change.
    std::string Observe() const {
        std::ostringstream seen;
        seen << m_canceller.count << ' ' << m_prompter.messages.size() << ' ' << TakeHelpTitle()
             << QApplication::clipboard()->text().toStdString() << ReadFile("druvo_u.ini")
             << Browser().GetCurrentLevelPosition() << ' ' << g_pSearchState.m_pHits.size() << ' '
             << View().GetPictureWindows().GetActive().value_or(kMaxPictureWindows);
        for (const QWidget* widget : Frame().findChildren<QWidget*>()) {
            seen << widget->isVisible();
            if (widget->isVisible() && widget->isWindow())
                seen << widget->x();
            if (const auto* bar = qobject_cast<const QScrollBar*>(widget))
                seen << bar->value();
        }
        return seen.str();
    }

    void Reset() {
        for (const Command toggle : {Command::ButtonBars, Command::Hierarchy, Command::Split}) {
            // Brings Split to off and the other two to on. A checked Split gives true == true and
            // is toggled; checked ButtonBars give true == false and are left alone.
            if (View().IsChecked(toggle) == (toggle == Command::Split))
                View().Run(toggle);
        }
        View().Run(Command::CloseAllWindows);
        g_pSearchState.Clear();
        SetDefaultColors();
        SetColor(ColorRole::Background, kSilver);
        QApplication::clipboard()->clear();
    }

    // The state comes as a function because it is entered again for each command, whatever the
    // command before it has changed.
    void Walk(const std::function<void()>& enterState) {
        Reset();
        enterState();
        for (const Command command : GetEnabledCommands()) {
            Reset();
            enterState();
            // Events still pending from entering the state are delivered now, or their effects
            // would be credited to the command.
            QApplication::processEvents();
            // A failure here leaves this walk alone; the test goes on with the next state.
            ASSERT_THAT(GetEnabledCommands(), testing::Contains(command));
            const std::string before = Observe();
            Choose(command);
            // The |= keeps an effect seen in an earlier state. A command that did nothing still
            // gets an entry, false, and so is reported at the end.
            m_hadEffect[command] |= Observe() != before;
            Frame().show();
        }
    }

    void ShowSecondHit() {
        const SearchParameters parameters;
        g_pSearchState.m_pHits =
            CSearchQuery().Run(Tokenize("pressure", parameters.area).tokenTexts, parameters).hits;
        g_pSearchState.m_pHighlightWords = {"pressure"};
        // Counted from zero, so the search must give at least two hits.
        g_pSearchState.m_nCurHit = 1;
        Browser().GoToCurrentHit();
    }

    CDialogCanceller m_canceller;
    std::map<Command, bool> m_hadEffect;
    // Read while the members are initialised, before the constructor's body replaces the variable.
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(MenuWalk, EveryEnabledCommandRunsInEveryStateAndDoesSomethingInOne) {
    Start();
    const auto openDocument = [this] { Open(17, {"Drug names", "Dovagulane", "Uses and dosage"}); };
    Walk([&] { Browser().ShowStartScreen(); });
    Walk([&] { Open(17, {"Keyword index"}); });
    Walk([&] { Open(17, {"Drug names", "Dovagulane"}); });
    Walk(openDocument);
    Walk([&] {
        openDocument();
        View().Run(Command::Split);
    });
    Walk([&] { ShowSecondHit(); });

    // Without a lower bound, a walk that found no commands would leave the loop below nothing to
    // check and pass.
    EXPECT_GT(m_hadEffect.size(), 70U);
    for (const auto& [command, hadEffect] : m_hadEffect) {
        // These choose the colours that are in force already.
        const bool idle = command == Command::FirstSearchColor + 2 ||
                          command == Command::FirstDrugColor + 6 ||
                          command == Command::FirstTextColor;
        EXPECT_TRUE(hadEffect || idle) << "command " << static_cast<int>(command);
    }
}

TEST_F(MenuWalk, NotepadStartsTheEditorOfTheUsersChoiceElseSaysWhatItTriedAndHowToChoose) {
    Start();
    qputenv("VISUAL", "no-such-editor --new-window");
    Choose(Command::Notepad);
    EXPECT_THAT(m_prompter.TakeMessages(),
                testing::ElementsAre(
                    "Unable to open Notepad.\n\nNo text editor could be started. Tried $VISUAL "
                    "(\"no-such-editor --new-window\"), $EDITOR (not set), gnome-text-editor, "
                    "gedit, kwrite, kate, mousepad, xed, pluma, featherpad, leafpad and l3afpad."
                    "\n\nTo choose one, set VISUAL to its command, as in VISUAL=gedit in "
                    "~/.profile, and start VEXO again."));

    // Written under another name and then renamed, so that the wait below cannot see a
    // half-written file. The path of mv is given in full because PATH holds the test's folder
    // alone.
    WriteFile("editor", "#!/bin/sh\necho \"$@\" >started.new && /bin/mv started.new started\n");
    std::filesystem::permissions("editor", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // VISUAL still names an editor that does not exist, so this one is reached second. The extra
    // blanks must not arrive as part of its argument.
    qputenv("EDITOR", "  editor   --new-window  ");
    Choose(Command::Notepad);
    EXPECT_THAT(m_prompter.TakeMessages(), testing::IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([] { return std::filesystem::exists("started"); }));
    EXPECT_EQ(ReadFile("started"), "--new-window\n");
}

}  // namespace
}  // namespace vexo
