/*
 * Checks how the history, the recent searches and the bookmarks go to their files and back, how
 * the text of a location is parsed, and how save lists merge. Constructing a CUserLists replaces
 * the global lists with what the files hold, so tests construct it before they change a list, and
 * construct another to imitate a restart. Save writes back the lists that have changed.
 */
#include "core/notes/user_lists.h"

#include "core/notes/history.h"
#include "core/notes/save_list.h"
#include "core/search/search_state.h"
#include "support/data_fixture.h"
#include "support/failing_writes.h"

namespace vexo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using UserLists = CDataSetTest;

TEST_F(UserLists, LoadUpToTheFirstBadEntryAndRewriteOnlyWhatChanged) {
    // A null byte ends each entry, and the s suffix keeps those bytes in the string. The third
    // entry lacks its numbers, so loading stops there and the valid fourth one is not loaded
    // either.
    const std::string history = "a|11|2|0\0b|11|3|0\0no bar\0c|11|4|0\0"s;
    WriteFile("DRUVO.HST", history);
    CUserLists lists;
    EXPECT_THAT(g_historyList, ElementsAre("a|11|2|0", "b|11|3|0"));

    g_pSearchState.m_pRecentStatements = {MakeLocationEntry("mine", {17, 300, 12})};
    lists.Save();
    // The numbers are hexadecimal: 17 is 11, 300 is 12c and 12 is c.
    EXPECT_EQ(ReadFile("druvo.sch"), "mine|11|12c|c\0"s);
    // The history was not changed after loading, so its file keeps the bad entry and the one
    // behind it, though the list in memory has only two.
    EXPECT_EQ(ReadFile("DRUVO.HST"), history);
    EXPECT_EQ(ReadFile("druvo.bmk"), "");
}

TEST_F(UserLists, AFailedSaveIsShownAndKeepsTheOldFile) {
    WriteFile("druvo.hst", "old|1|1|1\0"s);
    CUserLists lists;
    g_historyList = {"new|1|1|1"};
    // Each round allows one more successful write, until a save goes through without a failure.
    // Until then the old file must stay whole.
    for (int successes = 0;; ++successes) {
        const CFailingWrites failing(successes);
        lists.Save();
        if (!failing.HasFailed())
            break;
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Error writing file druvo.hst"));
        EXPECT_EQ(ReadFile("druvo.hst"), "old|1|1|1\0"s);
    }
    EXPECT_EQ(ReadFile("druvo.hst"), "new|1|1|1\0"s);
}

TEST_F(UserLists, TheHistoryKeepsTwentyEntriesThatSurviveARestart) {
    OpenDataSet({.volumes = {{16, "Book", {mkdata::Document("a|b " + std::string(700, 'x'))}}}});
    CUserLists lists;
    // Sections 0 to 24 are added, the newest at the front. Twenty remain, 24 down to 5. The long
    // title with a bar must still make an entry that loads again.
    for (int section = 0; section < 25; ++section)
        AddToHistory(*FindVolume(16), 1, section);
    lists.Save();

    const CUserLists reloaded;
    ASSERT_EQ(g_historyList.size(), kMaxHistory);
    EXPECT_EQ(ParseLocationEntry(g_historyList.front()), (Location{16, 1, 24}));
    EXPECT_EQ(ParseLocationEntry(g_historyList.back()), (Location{16, 1, 5}));
}

TEST_F(UserLists, ALongerHistoryFromAFileKeepsAllItsEntries) {
    OpenDataSet({.volumes = {{16, "Book", {mkdata::Document("a")}}}});
    std::string history;
    for (int entry = 0; entry < 25; ++entry)
        history += "old|10|1|" + std::to_string(entry) + '\0';
    WriteFile("druvo.hst", history);
    const CUserLists lists;
    ASSERT_EQ(g_historyList.size(), 25U);

    // The new entry makes 26. A list that was already longer than the usual limit is not cut, and
    // its oldest entry stays.
    AddToHistory(*FindVolume(16), 1, 0);
    ASSERT_EQ(g_historyList.size(), 26U);
    EXPECT_EQ(ParseLocationEntry(g_historyList.front()), (Location{16, 1, 0}));
    EXPECT_EQ(g_historyList.back(), "old|10|1|24");
}

// The last three fields of an entry are its numbers, so the title may hold bars. An entry with a
// missing or empty number is refused, while a link target may leave out the section, which is then
// 0.
TEST(Locations, NeedTheirNumbers) {
    EXPECT_EQ(ParseLocationEntry("a|b|11|12c|c"), (Location{17, 300, 12}));
    EXPECT_EQ(ParseLocationEntry("title|11|12c"), std::nullopt);
    EXPECT_EQ(ParseLocationEntry("title|11||0"), std::nullopt);
    EXPECT_EQ(ParseLinkTarget("11|2a"), (Location{17, 42, 0}));
    EXPECT_EQ(ParseLinkTarget("11|2a|3"), (Location{17, 42, 3}));
    EXPECT_EQ(ParseLinkTarget("11"), std::nullopt);
}

TEST(SaveList, MergingSkipsRecordsAlreadyThere) {
    CSaveList list;
    list.Add({17, 5, "kept"});
    CSaveList other;
    other.Add({16, 5});
    other.Add({17, 5, "dropped"});
    list.Merge(other);
    // Merging a list with itself finds each record already there and must add nothing.
    list.Merge(list);
    // Volume and item alone decide what counts as the same record, and the one already in the list
    // keeps its text.
    EXPECT_THAT(std::vector(list.begin(), list.end()),
                ElementsAre(CSaveListItem{17, 5, "kept"}, CSaveListItem{16, 5}));
}

}  // namespace
}  // namespace vexo
