#include <iostream>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "core/base/errors.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/notes/history.h"
#include "ui/support/app_test.h"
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
    EXPECT_EQ(ReadPreference("fontsize"), "fffffff2");
    Choose(Command::FirstFontSize + 2);
    Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    Browser().GoUpToLevel(0);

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
    Start();
    Frame().showMaximized();
    Start();
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().normalGeometry(), QRect(30, 40, 700, 600));
    Frame().showNormal();
    Start();
    EXPECT_FALSE(Frame().isMaximized());
}

TEST_F(StartUp, ASecondCopySaysSoAndLeavesTheFilesAlone) {
    Start();
    CVexoApp second;
    EXPECT_FALSE(second.InitInstance());
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("already running")));
}

TEST_F(StartUp, ALocationThatLeadsNowhereHasNoDatabases) {
    WriteDataLocation("D:");
    EXPECT_THROW(Start(), ProgramEnded);
    EXPECT_THAT(m_prompter.messages, ElementsAre("No databases are available"));
}

TEST_F(StartUp, TheVolumesAreLookedForWhereTheUserSaysTheDataIs) {
    // The volume list was copied beside the program, and the disc has moved since.
    std::filesystem::copy_file(VEXO_SAMPLE_DIR "/data/cmb.dcr", "cmb.dcr");
    WriteDataLocation("D:");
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
    EXPECT_TRUE(std::filesystem::exists("17.tn"));
    EXPECT_FALSE(std::filesystem::exists("17.chk"));
    EXPECT_EQ(Browser().GetEntryCount(), 3);
}

TEST_F(StartUp, TheFirstStartOffersADiscLocationOfThisMachine) {
    std::filesystem::remove(std::string(g_strMainIni));
    WriteFile("vexo.stc", "");
    OnNextDialog([](QDialog& dialog) {
        auto& location = Control<QLineEdit>(dialog, CCdInstallDlg::kLocationEdit);
        EXPECT_EQ(location.text().toStdString(), ProposeDataLocation(kMediaRoots));
        location.setText(VEXO_SAMPLE_DIR);
        Click(dialog, IDOK);
    });
    Start();
    EXPECT_EQ(ReadDataLocation(), VEXO_SAMPLE_DIR);
    EXPECT_EQ(Browser().GetEntryCount(), 3);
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
        if (!box)
            return;
        window->update();
        if (++ticks < 5)
            return;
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
        SetFatalExitHandler([this] {
            m_app->OnFatalExit();
            std::cerr << UpToNul(ReadFile("druvo.hst"));
            std::filesystem::remove_all(m_directory);
        });
        IgnoreDialogs();
        CFailingWidget failing(&View());
        QTimer timer;
        timer.callOnTimeout([] { ReportErrorCode(ERR_UNDETERMINED); });
        CMessageAnswerer answerer;
        answerer.window = &failing;
        answerer.startTimer(0);
        timer.start(0);
        failing.show();
        Frame().repaint();
    };
    // Qt paints with threads, which a mere fork would lose.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(fail(), testing::ExitedWithCode(1),
                "(^|\n).Error reading file 17.chk.Dovagulane: Uses and dosage[|0-9a-f]*$");
}

}  // namespace
}  // namespace vexo
