/*
 * Checks which error codes end the program, how a missing drive is asked for, and that errors
 * raised while the program is ending do not start the ending again. The last test runs in a child
 * process, whose error output shows the order of events.
 */
#include "core/base/errors.h"

#include <iostream>

#include "support/sandbox.h"

namespace vexo {
namespace {

using Errors = CSandboxTest;

TEST_F(Errors, OnlyThreeMessagesLetTheProgramGoOn) {
    for (int code = -1; code <= 20; ++code) {
        const auto report = [code] { ReportErrorCode(static_cast<ErrorCode>(code), "."); };
        if (code == 3 || code == 4 || code == 18 || code == ERR_ASK_DATA_LOCATION)
            EXPECT_NO_THROW(report()) << code;
        else
            EXPECT_THROW(report(), ProgramEnded) << code;
        EXPECT_EQ(m_prompter.TakeMessages().size(), code == ERR_ASK_DATA_LOCATION ? 0U : 1U);
    }
    // A code without a text of its own gets the general one, with the detail added directly.
    EXPECT_EQ(GetErrorMessage(static_cast<ErrorCode>(14), "x"), "Undetermined errorx");
    EXPECT_EQ(GetErrorMessage(ERR_FILE_READ, std::string(300, 'x')).size(), kMaxErrorMessage);
}

TEST_F(Errors, TheDriveIsAskedForUntilThePathExists) {
    WriteFile("E:/1.chk", "");
    m_prompter.locations = {"", "f:", "e:"};
    ReportErrorCode(ERR_ASK_DATA_LOCATION, "D:\\1.chk");
    EXPECT_TRUE(m_prompter.locations.empty());
    // Each question offers the answer before it: nothing at first, then the empty answer, then
    // "f:".
    EXPECT_THAT(m_prompter.retyped, testing::ElementsAre("", "", "f:"));
    EXPECT_THROW(ReportErrorCode(ERR_ASK_DATA_LOCATION, "D:\\1.chk"), ProgramEnded);
}

TEST_F(Errors, FailuresOnTheWayOutGiveOneMessageOneSaveAndExitCodeOne) {
    struct CFailingPrompter : CRecordingPrompter {
        Answer Ask(std::string_view text, Buttons /*buttons*/) override {
            std::cerr << text << ';';
            FatalExit("second");
        }
    };
    const auto fail = [] {
        CFailingPrompter prompter;
        SetPrompter(&prompter);
        SetFatalExitHandler([] {
            std::cerr << "saved;";
            FatalExit("third");
        });
        // The prompter fails while showing "first" and the handler while saving, yet neither
        // "second" nor "third" is shown and the save is not repeated.
        FatalExit("first");
    };
    EXPECT_EXIT(fail(), testing::ExitedWithCode(1), "^first;saved;$");
}

}  // namespace
}  // namespace vexo
