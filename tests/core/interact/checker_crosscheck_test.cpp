// Replays the independent writer's interaction cases: every row that a check lists, in its order,
// with its item data and the explanation that it opens.
#include <map>

#include "core/interact/checker.h"
#include "core/interact/explanation.h"
#include "platform/ascii.h"
#include "support/crosscheck.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

// A case as cases.txt gives it: one line for each input, then the rows that it must list.
struct CCheckCase {
    std::string title;
    std::vector<DrugId> drugs;
    std::vector<DrugId> allergies;
    CheckOptions options;
    // These point into the lines given to ReadCase, which must outlive the case.
    std::vector<const CCrossCheckRow*> rows;
};

CCheckCase ReadCase(const std::vector<CCrossCheckRow>& lines) {
    // Rows keep the order of the file, as the test compares them by position. Other lines go by
    // their first cell, so they may come in any order, and a repeated one replaces the earlier.
    std::map<std::string, std::vector<std::string>> inputs;
    CCheckCase checkCase;
    for (const CCrossCheckRow& line : lines) {
        if (line.cells.front() == "row")
            checkCase.rows.push_back(&line);
        else
            inputs[line.cells.front()].assign(line.cells.begin() + 1, line.cells.end());
    }
    // A missing input gives a fresh empty vector here, so the case is marked as failed and reading
    // goes on with an empty string.
    const auto single = [&](const std::string& name) {
        const auto& cells = inputs[name];
        EXPECT_EQ(cells.size(), 1U) << lines.front().where << ": the case's " << name;
        return cells.empty() ? std::string() : cells.front();
    };
    checkCase.title = single("case");
    checkCase.drugs = inputs["drugs"];
    checkCase.allergies = inputs["allergies"];
    // 0 High, 1 High/Moderate, 2 High/Moderate/Low: the least significance that is listed.
    const auto filter = ParseNumber<int>(single("filter"));
    // EXPECT lets reading go on; a filter that is no number then counts as 0, High.
    EXPECT_TRUE(filter && *filter >= 0 && *filter <= static_cast<int>(Significance::Low))
        << lines.front().where << ": the case's filter";
    checkCase.options = {.filter = static_cast<Significance>(filter.value_or(0)),
                         .all = single("mode") == "all",
                         .diet = single("diet") == "1",
                         .lab = single("lab") == "1"};
    return checkCase;
}

class CheckerCrossCheck : public CSandboxTest {
protected:
    CheckerCrossCheck() { CopyCrossCheckDir("interactions/data", "."); }
};

TEST_F(CheckerCrossCheck, EveryCaseListsTheIndependentWritersRows) {
    const auto cases = ReadCrossCheckCases("interactions/cases.txt");
    ASSERT_GE(cases.size(), 20U);
    CInteractionDatabase database;
    for (const auto& lines : cases) {
        const CCheckCase checkCase = ReadCase(lines);
        const std::string where = lines.front().where + " (" + checkCase.title + ")";
        const CheckResult result =
            CheckInteractions(database, checkCase.drugs, checkCase.allergies, checkCase.options);
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(result.warnings.empty()) << where << ": warned " << result.warnings.front();
        EXPECT_TRUE(m_prompter.messages.empty())
            << where << ": showed " << m_prompter.messages.front();
        // Emptied so that the check after the loop reports only what composing the explanations
        // showed.
        m_prompter.messages.clear();

        EXPECT_EQ(result.rows.size(), checkCase.rows.size()) << where << ": the number of rows";
        // A wrong number of rows does not stop the test, so the loop keeps to the shorter list.
        for (std::size_t i = 0; i < std::min(result.rows.size(), checkCase.rows.size()); ++i) {
            const auto& [rowWhere, cells] = *checkCase.rows[i];
            const Finding& row = result.rows[i];
            // The cells are the word row, the item data in hexadecimal, the text and, optionally,
            // the explanation.
            ASSERT_TRUE(cells.size() == 3 || cells.size() == 4) << rowWhere;
            EXPECT_EQ(ToHex(row.GetItemData()),
                      ToHex(ParseNumber<std::uint32_t>(cells[1], 16).value_or(0)))
                << rowWhere << ": item data";
            EXPECT_EQ(row.text, UnescapeCell(cells[2])) << rowWhere << ": text";
            // A row without a fourth cell must still give an explanation, an empty one: an
            // optional without a value does not equal an empty string.
            const std::string explanation = cells.size() == 4 ? UnescapeCell(cells[3]) : "";
            EXPECT_EQ(ComposeInteractionText(database, row), explanation)
                << rowWhere << ": explanation";
        }
        EXPECT_TRUE(m_prompter.messages.empty())
            << where << ": showed " << m_prompter.messages.front();
        m_prompter.messages.clear();
    }
}

}  // namespace
}  // namespace vexo
