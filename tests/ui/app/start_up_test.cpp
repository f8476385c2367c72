/*
 * Starts the application again and again in a folder of its own, and checks what one run hands on
 * to the next and what a start does when the data files are missing, an installation is pending or
 * another copy is running. A repeated Start acts as a restart: the files in the folder stay, while
 * the application object is new. Answers to dialogs are queued before the call that opens them,
 * because that call does not return until the dialog is closed. The last test ends the program
 * with a fatal error and therefore runs it in a child process.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "core/base/errors.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/notes/history.h"
#include "ui/notes/notes_dialog.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/data_not_found_dialog.h"
#include "ui/toolkit/qt_prompter.h"
#include "ui/volume/installation_windows.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StartUp = CAppTest;

TEST_F(StartUp, PreferencesPlacementAndHistorySurviveARestart) {
    Start();
    // Centred on the screen of 800 by 800, with room for the frame that the desktop will add.
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(0, 10, 792, 732));
    Frame().resize(700, 600);
    Frame().move(30, 40);
    Choose(Command::FirstTextColor + 3);
    m_prompter.answers = {Answer::No, Answer::Yes};
    Choose(Command::FirstFontSize + 3);
    // Stored as hexadecimal text: fffffff2 is -14 as a 32-bit two's complement number. The choice
    // after it leaves -16, which is what the restart must bring back.
    EXPECT_EQ(ReadPreference("fontsize"), "fffffff2");
    Choose(Command::FirstFontSize + 2);
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    // Leaves the document, so that it lies in the history and the Back button of the next run can
    // return to it.
    Browser().GoUpToLevel(0);

    // Spoils the value in memory, so that the colour found after the restart can have come from
    // the stored preference alone.
    g_textColor = kBlack;
    Start();
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(30, 40, 700, 600));
    EXPECT_EQ(g_textColor, Rgb(0, 255, 255));
    EXPECT_EQ(g_fontSize, -16);
    Click(View(), kBackButton);
    EXPECT_EQ(Title(), "Uses and dosage");
}

// Maximised, it keeps the placement that it returns to.
TEST_F(StartUp, AWindowMaximisedAtExitOpensMaximised) {
    Start();
    Frame().resize(700, 600);
    Frame().move(30, 40);
    // A run in between, so that the window to be maximised has taken its normal placement from the
    // file and not from the calls above.
    Start();
    Frame().showMaximized();
    Start();
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().normalGeometry(), QRect(30, 40, 700, 600));
    // The way back matters as well: a window restored before the exit must not open maximised
    // again.
    Frame().showNormal();
    Start();
    EXPECT_FALSE(Frame().isMaximized());
}

TEST_F(StartUp, ASecondCopySaysSoAndLeavesTheFilesAlone) {
    Start();
    // Built beside the running application, not in its place, so that the two compete for the same
    // folder.
    CVexoApp second;
    EXPECT_FALSE(second.InitInstance());
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("already running")));
}

// Asks for the data location with the real dialog, and records the messages.
struct CLocationDialogPrompter : CRecordingPrompter {
    // This question alone goes to the real dialog. The messages still reach the recording base
    // class, where the tests can read them.
    std::optional<std::string> AskDataLocation(std::string_view retyped) override {
        return CQtPrompter().AskDataLocation(retyped);
    }
};

class NoData : public StartUp {
protected:
    NoData() {
        SetPrompter(&m_dialogs);
        std::filesystem::create_directory_symlink(VEXO_SAMPLE_DIR, m_home + "/disc");
    }
    // The members of this class are destroyed before the base fixture, so the prompter must point
    // to the base's own again before m_dialogs goes.
    ~NoData() override { SetPrompter(&m_prompter); }

    // Types into the data-location dialog, which must have its location field focused, in the
    // place of what it offers, then presses the key. It offers `retyped`, where the last answer
    // held no data, and otherwise what the program proposes.
    void AnswerWith(const QString& typed, Qt::Key key, const std::string& retyped = {}) {
        // Everything is captured by copy: the handler runs during a later Start, when the
        // arguments of this call are gone.
        OnNextDialog([=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Data files not found!");
            auto& location = Control<QLineEdit>(dialog, CDataNotFoundDlg::kLocationEdit);
            EXPECT_EQ(location.text().toStdString(),
                      retyped.empty() ? ProposeDataLocation(kMediaRoots) : retyped);
            // Keys sent to the field directly would arrive even without the focus, so the focus is
            // checked apart.
            ASSERT_EQ(dialog.focusWidget(), &location);
            QTest::keyClick(&location, Qt::Key_Delete);  // the proposal, which is selected
            QTest::keyClicks(&location, typed);
            QTest::keyClick(&location, key);
        });
    }

    [[nodiscard]] std::string HowToGoOn() const {
        return "VEXO cannot work without its data files. To say where they are, set datapath in "
               "section [DATA] of " +
               (m_directory / "druvo.ini").string() +
               " to their folder, or start VEXO again and type it.";
    }

    CLocationDialogPrompter m_dialogs;
    const std::string m_home = QDir::homePath().toStdString();
};

TEST_F(NoData, AStartWithoutDataAsksWhereItIsAndEndsOnCancelWithTheWayToIt) {
    const struct {
        const char* name;
        std::function<void()> lose;
    } kCases[] = {
        {"no ini file", [] { std::filesystem::remove(std::string(g_strMainIni)); }},
        {"an unmounted disc", [this] { WriteDataLocation((m_directory / "unmounted").string()); }},
    };
    for (const auto& [name, lose] : kCases) {
        SCOPED_TRACE(name);
        // Takes the data away in the way of this case; it is done again below, so that the second
        // start meets the same lack as the first.
        lose();
        AnswerWith("", Qt::Key_Escape);
        // Cancel ends the program, which a test sees as this exception.
        EXPECT_THROW(Start(), ProgramEnded);
        EXPECT_THAT(m_dialogs.TakeMessages(), ElementsAre(HowToGoOn()));
        // Start was left by an exception, so the application that it had begun is removed before
        // the next one.
        m_app.reset();

        lose();
        // Three answers are queued and used up in this order: a folder without data, nothing at
        // all, and the right folder. The first two draw the two messages expected below, in the
        // same order.
        AnswerWith("~/nowhere", Qt::Key_Return);
        // What was typed comes back to be corrected, and an empty answer does not take it away.
        AnswerWith("", Qt::Key_Return, m_home + "/nowhere");
        AnswerWith("~/disc", Qt::Key_Return, m_home + "/nowhere");
        Start();
        EXPECT_THAT(m_dialogs.TakeMessages(),
                    ElementsAre("There are no data files in \"" + m_home + "/nowhere\".",
                                "Type the folder that holds the data files, or choose Cancel."));
        // The tilde is stored as the home folder written out, not as it was typed.
        EXPECT_EQ(ReadDataLocation(), m_home + "/disc");
        EXPECT_EQ(Browser().GetEntryCount(), 3);
        m_app.reset();
    }
}

TEST_F(NoData, DismissingTheFirstStartsInstallationEndsWithTheWayToTheData) {
    std::filesystem::remove(std::string(g_strMainIni));
    // The marker file makes the start open the installation dialog, here with no ini file to say
    // where the data is.
    WriteFile("vexo.stc", "");
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "CD-ROM Installation");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_THROW(Start(), ProgramEnded);
    EXPECT_THAT(m_dialogs.TakeMessages(), ElementsAre(HowToGoOn()));
    // The marker goes even though the installation was dismissed, so it does not come up again at
    // the next start.
    EXPECT_FALSE(std::filesystem::exists("vexo.stc"));
}

TEST_F(StartUp, TheVolumesAreLookedForWhereTheUserSaysTheDataIs) {
    // The volume list was copied beside the program, and the disc has moved since.
    std::filesystem::copy_file(VEXO_SAMPLE_DIR "/data/cmb.dcr", "cmb.dcr");
    // A location where this machine has no data, so the program has to ask.
    WriteDataLocation("D:");
    // What the recording prompter answers when it is asked for the location; it must then replace
    // the stored one.
    m_prompter.locations = {VEXO_SAMPLE_DIR};
    Start();
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
    EXPECT_EQ(ReadDataLocation(), VEXO_SAMPLE_DIR);
    EXPECT_EQ(Browser().GetEntryCount(), 3);
}

TEST_F(StartUp, TheMarkerFileBringsUpTheInstallation) {
    WriteDataLocation("D:");
    WriteFile("vexo.stc", "");
    OnNextDialog([](QDialog& dialog) {
        Control<QLineEdit>(dialog, CCdInstallDlg::kLocationEdit).setText(VEXO_SAMPLE_DIR);
        Click(dialog, IDOK);
    });
    Start();
    // The installation offered by default copies this file but leaves 17.chk on the disc. The full
    // one, chosen in the test of file permissions, brings 17.chk as well.
    EXPECT_TRUE(std::filesystem::exists("17.tn"));
    EXPECT_FALSE(std::filesystem::exists("17.chk"));
    EXPECT_EQ(Browser().GetEntryCount(), 3);
}

TEST_F(StartUp, TheFirstStartOffersADiscLocationOfThisMachineAndTakesOneInTheHomeFolder) {
    const std::string home = QDir::homePath().toStdString();
    std::filesystem::create_directory_symlink(VEXO_SAMPLE_DIR, home + "/disc");
    std::filesystem::remove(std::string(g_strMainIni));
    WriteFile("vexo.stc", "");
    OnNextDialog([](QDialog& dialog) {
        auto& location = Control<QLineEdit>(dialog, CCdInstallDlg::kLocationEdit);
        EXPECT_EQ(location.text().toStdString(), ProposeDataLocation(kMediaRoots));
        ASSERT_EQ(dialog.focusWidget(), &location);
        // Typed without clearing the field first: the location stored at the end shows that the
        // proposal was selected and gave way to the typing.
        QTest::keyClicks(&location, "~/disc");
        QTest::keyClick(&location, Qt::Key_Return);
    });
    Start();
    EXPECT_EQ(ReadDataLocation(), home + "/disc");
    EXPECT_EQ(Browser().GetEntryCount(), 3);
}

// What a clinician looked up is theirs alone, even where the folder would let others in.
TEST_F(StartUp, EveryFileWrittenInTheUsersFolderIsTheirsAlone) {
    namespace fs = std::filesystem;
    // This mask lets the group and others read new files, so permissions for the owner alone must
    // come from the program and not from the mask that the tests happen to run under.
    const mode_t umaskBefore = umask(022);
    WriteFile("druvo.bmk", "");
    fs::permissions("druvo.bmk", fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);  // as an earlier version left it
    WriteFile("vexo.stc", "");
    OnNextDialog([](QDialog& dialog) {
        // The radio buttons' IDs follow the order of the installation types, so the type is added
        // to the ID of the first button.
        Click(dialog, CCdInstallDlg::kMinimumRadio + static_cast<int>(InstallationType::Full));
        Click(dialog, IDOK);
    });
    Start();
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    OnNextDialog([](QDialog& dialog) {
        Control<QPlainTextEdit>(dialog, CNotesDlg::kEdit).insertPlainText("Ask about tonics");
        Click(dialog, IDOK);
    });
    Choose(Command::Notes);
    OnNextDialog([](QDialog& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "Mine");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    Choose(Command::Bookmark);
    // The exit comes before the files are looked at, so that those written on leaving are checked
    // too.
    m_app->ExitInstance();
    m_app.reset();
    // The mask belongs to the whole process, so it is put back before any check and later tests
    // are not affected.
    umask(umaskBefore);

    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        files.push_back(entry.path().filename().string());
        const fs::perms expected = entry.is_directory()
                                       ? fs::perms::owner_all
                                       : fs::perms::owner_read | fs::perms::owner_write;
        // The whole set of permissions is compared: 0700 for a folder and 0600 for a file, so one
        // bit too many fails, and so does one too few.
        EXPECT_EQ(entry.status().permissions(), expected) << entry.path();
    }
    // The loop would also pass over an empty folder; this shows that the files which matter had
    // been written.
    EXPECT_THAT(files, testing::IsSupersetOf({"druvo.ini", "druvo_u.ini", "druvo.hst", "druvo.bmk",
                                              "17.ann", "17.chk", "moleculs"}));
}

// Fails in every paint and on every tick, as on a disc that has been taken out.
struct CFailingWidget : QWidget {
    using QWidget::QWidget;
    void paintEvent(QPaintEvent* /*event*/) override { ReportErrorCode(ERR_FILE_READ, "17.chk"); }
};

// Lets the failing window be repainted and its timer fire, then answers the message.
struct CMessageAnswerer : QObject {
    void timerEvent(QTimerEvent* /*event*/) override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message is up yet, so this tick does not count.
        if (!box)
            return;
        // Asks for another paint while the message is up. If errors in a paint were still reported
        // then, a second message would follow.
        window->update();
        // Four ticks just repaint; the fifth answers the box.
        if (++ticks < 5)
            return;
        // The brackets mark where a message begins and ends in the error output, on which the
        // death test matches its pattern.
        std::cerr << '[' << box->text().toStdString() << ']';
        box->accept();
    }

    QWidget* window = nullptr;
    int ticks = 0;
};

TEST_F(StartUp, AFatalErrorInAPaintGivesOneMessageAndKeepsTheHistory) {
    Start();
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    Browser().GoUpToLevel(0);
    const auto fail = [this] {
        CQtPrompter prompter;
        SetPrompter(&prompter);
        // Runs in the child on its way out. It prints the history that was saved, and removes the
        // folder because the fixture's destructor does not run there.
        SetFatalExitHandler([this] {
            m_app->OnFatalExit();
            std::cerr << UpToNul(ReadFile("druvo.hst"));
            std::filesystem::remove_all(m_directory);
        });
        IgnoreDialogs();
        CFailingWidget failing(&View());
        QTimer timer;
        // A second source of errors beside the paint, with another code: its text must not turn up
        // either while the first message is open.
        timer.callOnTimeout([] { ReportErrorCode(ERR_UNDETERMINED); });
        CMessageAnswerer answerer;
        answerer.window = &failing;
        // An interval of 0 fires whenever the event loop has nothing else to do, so both timers
        // run on while the message box waits.
        answerer.startTimer(0);
        timer.start(0);
        failing.show();
        // Paints at once, not through the event loop, so the first error arises inside the paint.
        Frame().repaint();
    };
    // Qt paints with threads, which a mere fork would lose.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The dots before "Error" and after "chk" stand for the brackets. The history must follow the
    // first message directly and reach to the end of the output, so a second message in between or
    // after it breaks the match.
    EXPECT_EXIT(fail(), testing::ExitedWithCode(1),
                "(^|\n).Error reading file 17.chk.Dovagulane: Uses and dosage[|0-9a-f]*$");
}

}  // namespace
}  // namespace vexo
