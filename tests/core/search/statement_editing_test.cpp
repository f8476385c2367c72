/*
 * Drives the helpers that edit a half-typed search statement and keep the recent ones. The search
 * area decides how the end is cut, since a name may hold blanks and a word may not. Recent
 * statements live as strings in shared search state, so the last test compares them after saving
 * and making another CUserLists.
 */
#include "core/search/statement_editing.h"

#include "core/notes/user_lists.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using testing::ElementsAre;

// A bracket or a number at the end gives an empty word. Outer apostrophes go and inner ones stay:
// "'weaver's'" gives "weaver's".
TEST(StatementEditing, FindsTheWordBeingTyped) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"", ""},          {"heart fail", "fail"},     {"heart \t", "heart"}, {"heart (", ""},
        {"(a/b12", "b12"}, {"crohn's", "crohn's"},     {"dose 25", ""},       {"m\xE9n", "m\xE9n"},
        {"'hicc", "hicc"}, {"'weaver's'", "weaver's"}, {"a '", ""},
    };
    for (const auto& [statement, word] : kCases)
        EXPECT_EQ(GetLastWord(statement, SearchArea::TitlesOnly), word) << statement;
}

// A name runs back to the last comma or operator, and the word operators count only as whole
// words: "anderson" is not cut behind its "and".
TEST(StatementEditing, FindsTheNameBeingTyped) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"marlow t", "marlow t"},
        {"quill and marlow t ", "marlow t"},
        {"quill, van anders", "van anders"},
        {"quill or pike-hollis e", "pike-hollis e"},
        {"quill not", ""},
        {"quill and not", ""},
        {"quill or not", ""},
        {"not", ""},
        {"quill or no", "no"},
        {"quill, ", ""},
        {"quill & 7", ""},
        {"quill and anderson", "anderson"},
    };
    for (const auto& [statement, name] : kCases)
        EXPECT_EQ(GetLastWord(statement, SearchArea::Authors), name) << statement;
}

TEST(StatementEditing, AddsAWordOnlyOnceAndWhileThereIsRoom) {
    using enum SearchArea;
    EXPECT_EQ(AddWord("", "heart", TitlesOnly), "heart");
    EXPECT_EQ(AddWord("hearts", "heart", TitlesOnly), "hearts heart");
    EXPECT_EQ(AddWord("a (HEART)", "heart", TitlesOnly), std::nullopt);
    // The letters a to t are 20 words, so there is no room for a twenty-first.
    EXPECT_EQ(AddWord("a b c d e f g h i j k l m n o p q r s t", "u", TitlesOnly), std::nullopt);
    EXPECT_EQ(AddWord("Quill A", "Wren DJ", Authors), "Quill A, Wren DJ");
    EXPECT_EQ(AddWord("Quill A", "quill a", Authors), std::nullopt);
}

TEST(StatementEditing, RemembersTwentyStatementsAndNoRepeats) {
    std::vector<std::string> records;
    // Only the same statement takes the place of the newest: a shorter one is another.
    for (const char* statement : {"heartburn", "heart", "a|b", "A|B"})
        RememberStatement(records, {statement});
    // A bar is stored as a slash and case is ignored, so this equals "a|b" and "A|B" and replaces
    // them although its area differs.
    RememberStatement(records, {.statement = "a/b", .area = SearchArea::TitlesOnly});
    EXPECT_THAT(records, ElementsAre("a/b|0|1|20|1", "heart|0|0|20|1", "heartburn|0|0|20|1"));
    records.erase(records.begin() + 1, records.end());

    for (char letter = 'b'; letter <= 't'; ++letter)
        RememberStatement(records, {{letter}});
    EXPECT_EQ(records.size(), 20U);
    EXPECT_EQ(records.back(), "a/b|0|1|20|1");
}

using RecentStatementsFile = CDataSetTest;

TEST_F(RecentStatementsFile, AnOverlongOneDoesNotSpoilTheFile) {
    std::vector<std::string>& records = g_pSearchState.m_pRecentStatements;
    CUserLists lists;
    RememberStatement(records, {"older"});
    RememberStatement(records, {.statement = std::string(700, 'x'), .proximity = "100"});
    // This has to be a copy, as records refers to the shared list and would equal itself whatever
    // happened to it.
    const std::vector<std::string> written = records;
    lists.Save();
    const CUserLists reloaded;
    EXPECT_EQ(records, written);
}

}  // namespace
}  // namespace vexo
