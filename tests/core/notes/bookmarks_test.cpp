/*
 * Adds and deletes bookmarks and checks that the list in memory and the file druvo.bmk stay in
 * step, also when a write fails. Constructing a CUserLists loads the global list from disk, so a
 * second one stands in for a restart of the program.
 */
#include "core/notes/bookmarks.h"

#include <functional>

#include "core/notes/user_lists.h"
#include "support/data_fixture.h"
#include "support/failing_writes.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Bookmarks = CDataSetTest;

TEST_F(Bookmarks, AnyTitleThatIsAcceptedSurvivesARestart) {
    CUserLists lists;
    const Location farthest{0xFFFF, 0x7FFFFFFE, 0xFFFF};
    // The first part has 6 characters, so the title is exactly as long as allowed and one more 'x'
    // is too long. Its bars are also the separator of an entry's fields, so parsing must not stop
    // at the first one.
    const std::string longest = "a|b|c\t" + std::string(kMaxLocationTitle - 6, '\xB5');
    EXPECT_FALSE(AddBookmark(" ", farthest));
    EXPECT_FALSE(AddBookmark(longest + 'x', farthest));
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("Your bookmark must have a name!", HasSubstr("580")));
    ASSERT_TRUE(AddBookmark(longest, farthest));

    // Nothing is saved at the end: the bookmark is on disk as soon as it is made.
    const CUserLists reloaded;
    ASSERT_EQ(g_bookmarkList.size(), 1U);
    EXPECT_EQ(GetEntryTitle(g_bookmarkList[0]), longest);
    EXPECT_EQ(ParseLocationEntry(g_bookmarkList[0]), farthest);
}

TEST_F(Bookmarks, TheTwentyFirstReplacesTheFirstOnlyWithConsent) {
    const CUserLists lists;
    // The list is filled to its limit. "aspirin" stands last but sorts before "Zinc" only when
    // case is ignored, and it is the first in sorted order, not in the list, that is offered for
    // replacement.
    g_bookmarkList.assign(kMaxBookmarks - 1, "Zinc|11|1|0");
    g_bookmarkList.emplace_back("aspirin|11|2|0");
    m_prompter.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(AddBookmark("mine", {17, 3}));
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("\"aspirin\"")));
    EXPECT_EQ(GetSortedBookmarks().front(), "aspirin|11|2|0");

    // The same call now meets the answer Yes. The new bookmark goes to the front, with volume 17
    // written in hexadecimal as 11.
    EXPECT_TRUE(AddBookmark("mine", {17, 3}));
    EXPECT_EQ(g_bookmarkList.size(), kMaxBookmarks);
    EXPECT_EQ(g_bookmarkList.front(), "mine|11|3|0");
    const std::vector<std::string> kept = g_bookmarkList;
    const CUserLists reloaded;
    EXPECT_EQ(g_bookmarkList, kept);
}

TEST_F(Bookmarks, AChangeThatCannotBeWrittenIsToldAndNotMadeUntilItCanBe) {
    const CUserLists lists;
    ASSERT_TRUE(AddBookmark("b", {17, 2}));
    const std::vector<std::function<bool()>> changes = {[] {
                                                            return AddBookmark("a", {17, 1});
                                                        },
                                                        [] { return DeleteBookmark(1); }};
    for (const auto& change : changes) {
        const std::vector<std::string> before = g_bookmarkList;
        const std::string stored = ReadFile("druvo.bmk");
        // Each round lets one more write succeed before the failure, so every step of the saving
        // fails once. The loop ends with the first round in which nothing failed.
        for (int successes = 0;; ++successes) {
            const CFailingWrites failing(successes);
            const bool changed = change();
            if (!failing.HasFailed()) {
                EXPECT_TRUE(changed);
                break;
            }
            EXPECT_FALSE(changed);
            EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Error writing file druvo.bmk"));
            // After a failure neither the list nor the file may have changed; otherwise the next
            // round would start from a half-made change.
            EXPECT_EQ(g_bookmarkList, before);
            EXPECT_EQ(ReadFile("druvo.bmk"), stored);
        }
        EXPECT_NE(g_bookmarkList, before);
        const std::vector<std::string> kept = g_bookmarkList;
        const CUserLists reloaded;
        EXPECT_EQ(g_bookmarkList, kept);
    }
}

}  // namespace
}  // namespace vexo
