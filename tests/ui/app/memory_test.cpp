// A window that closes gives back what it built: a day of opening and closing them does not grow
// the program.
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>

#include "ui/search/search_dialog.h"
#include "ui/support/app_test.h"

namespace vexo {
namespace {

using Memory = CAppTest;

// As the kernel counts it, once the heap has handed back to it what it can.
long ResidentKilobytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What `rounds` runs of `round` keep, once a few have let the memory settle.
long GrowthOver(int rounds, const std::function<void()>& round) {
    constexpr int kWarmUp = 10;
    for (int i = 0; i < kWarmUp; ++i)
        round();
    const long before = ResidentKilobytes();
    for (int i = 0; i < rounds; ++i)
        round();
    return ResidentKilobytes() - before;
}

TEST_F(Memory, DialogsOpenedAndClosedAllDayKeepNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps freed memory aside";
#endif
    Start();
    // The second leaves the first in the history.
    for (int i = 0; i < 2; ++i)
        Open(17, {"Drug names", "Dovagulane", "Uses and dosage"});
    OnNextDialog([](QDialog& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "hypertension");
        Click(dialog, CSearchDlg::kClose);
    });
    Choose(Command::Search);

    const auto escape = [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    const auto open = [&](Command command, DialogScript script) {
        return [=, this] {
            OnNextDialog(script);
            Choose(command);
        };
    };
    struct Case {
        const char* name;
        std::function<void()> round;
    };
    const Case cases[] = {
        {"Search and its results",
         [&, this] {
             OnNextDialog([=, this](QDialog& search) {
                 OnNextDialog(escape);
                 Click(search, CSearchDlg::kViewResults);
                 Click(search, CSearchDlg::kClose);
             });
             Choose(Command::Search);
             open(Command::Results, escape)();
         }},
        {"Notes", open(Command::Notes, escape)},
        {"Bookmarks", open(Command::Bookmark, escape)},
        {"History", open(Command::History, escape)},
        {"Save", open(Command::Save, escape)},
        {"Interaction tool", open(Command::Interactions, escape)},
        {"About", open(Command::About, escape)},
    };
    // Before the mend, forty rounds of Search and its results kept 7.8 MB.
    constexpr int kRounds = 40;
    constexpr long kMostKept = 2048;
    for (const auto& [name, round] : cases) {
        const long kept = GrowthOver(kRounds, round);
        std::cout << name << ": " << kRounds << " rounds kept " << kept << " kB\n";
        EXPECT_LT(kept, kMostKept) << name;
    }
}

}  // namespace
}  // namespace vexo
