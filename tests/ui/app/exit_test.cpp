// Ending the program with documents still waiting on the save list and the print list.
#include <deque>
#include <filesystem>
#include <functional>

#include <QCoreApplication>
#include <QSignalSpy>

#include "ui/notes/save_dialog.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/printer.h"

namespace vexo {
namespace {

using testing::HasSubstr;

constexpr Answer kYes = Answer::Yes;
constexpr Answer kNo = Answer::No;
constexpr Answer kCancel = Answer::Cancel;

// What the reader sees after trying to end the program.
struct Outcome {
    bool ended;
    bool saveListLeft;
    bool printListLeft;
    std::size_t questions;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "{ended " << outcome.ended << ", save list " << outcome.saveListLeft << ", print list "
         << outcome.printListLeft << ", questions " << outcome.questions << '}';
}

class Exit : public CAppTest {
protected:
    Exit() {
        Start();
        Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
        AddToList(Command::Save);
        AddToList(Command::Print);
    }

    ~Exit() override {
        SetPrintDialog(nullptr);
        // The program would have ended here: the test goes on without it.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }

    void AddToList(Command command) {
        OnNextDialog([](QDialog& dialog) {
            Click(dialog, CSaveDlg::kDocument);
            Click(dialog, CSaveDlg::kAdd);
        });
        Choose(command);
    }

    Outcome TryToEnd(const std::function<void()>& route) {
        const QSignalSpy closed(&Frame(), &CMainFrame::Closed);
        route();
        return {closed.count() == 1 && !Frame().isVisible(), View().IsEnabled(Command::SaveList),
                View().IsEnabled(Command::PrintList), m_prompter.TakeMessages().size()};
    }
};

TEST_F(Exit, EachListIsAskedAboutAndAnyNoEndsTheProgramOnlyAfterTheOther) {
    struct Case {
        std::deque<Answer> answers;
        Outcome outcome;
    };
    // The first answer is to the save list's question, the second to the print list's. Each
    // that keeps the program is followed by another try.
    for (const auto& [answers, outcome] : {
             Case{{kCancel}, {false, true, true, 1}},
             Case{{kNo, kCancel}, {false, true, true, 2}},
             Case{{kNo, kNo}, {true, true, true, 2}},
         }) {
        m_prompter.answers = answers;
        EXPECT_EQ(TryToEnd([this] { Choose(Command::Exit); }), outcome);
    }
}

TEST_F(Exit, AYesThatIsNotCarriedOutKeepsTheProgramAndItsListForAnotherTry) {
    // The window's close box and Alt+F4 come as a close of the frame.
    const auto closeBox = [this] { Frame().close(); };

    m_prompter.answers = {kYes};
    ChooseFile("");
    EXPECT_EQ(TryToEnd(closeBox), (Outcome{false, true, true, 1}));

    m_prompter.answers = {kYes, kYes};
    ChooseFile("kept");
    ChoosePdf("");
    EXPECT_EQ(TryToEnd(closeBox), (Outcome{false, false, true, 2}));
    EXPECT_THAT(ReadFile("kept.txt"), HasSubstr("Dovagulane"));

    m_prompter.answers = {kYes};
    ChoosePdf("kept.pdf");
    EXPECT_EQ(TryToEnd([this] { Choose(Command::Exit); }), (Outcome{true, false, false, 1}));
    EXPECT_TRUE(std::filesystem::file_size("kept.pdf") > 0);
}

}  // namespace
}  // namespace vexo
