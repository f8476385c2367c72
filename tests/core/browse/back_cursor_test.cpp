#include "core/browse/back_cursor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexo {
namespace {

// Walks the reader through documents (a name), levels ("level") and Back ("<") with a history of
// its own, recorded as the browser records it: a document is added, newest first, when it is left,
// unless Back opened it. A document named "x" cannot be opened. Returns what each Back opened: the
// document, "-" for one passed, "." when Back was disabled.
std::string Walk(const std::string& steps) {
    CBackCursor cursor;
    std::vector<std::string> history;
    std::string shown;
    bool shownByBack = false;
    const auto leave = [&] {
        const bool recorded = !shown.empty() && shown != "level" && !shownByBack;
        if (recorded)
            history.insert(history.begin(), shown);
        return recorded;
    };

    std::istringstream words(steps);
    std::string opened;
    for (std::string step; words >> step;) {
        if (step != "<") {
            cursor.Left(leave());
            shown = step;
            shownByBack = false;
            continue;
        }
        opened += opened.empty() ? "" : " ";
        if (cursor.GetEntry() >= history.size()) {
            opened += '.';
        } else if (const std::string entry = history[cursor.GetEntry()]; entry == "x") {
            cursor.Pass();
            opened += '-';
        } else {
            cursor.CameBack(leave());
            shown = entry;
            shownByBack = true;
            opened += entry;
        }
    }
    return opened;
}

TEST(BackCursor, EachBackOpensTheDocumentBeforeTheOneItOpenedLast) {
    const struct {
        const char* steps;
        const char* opened;
    } kWalks[] = {
        {"A B C < < <", "B A ."},
        // A document that Back opened is not recorded again, and Back from elsewhere returns to it.
        {"A B C < < D <", "B A A"},
        {"A B C < level <", "B B"},
        {"A B C < level < <", "B B A"},
        // A new document restarts Back from the newest entry.
        {"A B C < < D E < < < < <", "B A D C B A ."},
        {"A level B < <", "A ."},
        {"level <", "."},
        // An entry that cannot be opened is passed, and the next Back goes on beyond it.
        {"A x B < < <", "- A ."},
        {"A B x C < < < <", "- B A ."},
    };
    for (const auto& [steps, opened] : kWalks)
        EXPECT_EQ(Walk(steps), opened) << steps;
}

}  // namespace
}  // namespace vexo
