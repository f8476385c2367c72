#include "core/notes/bookmarks.h"

#include "core/notes/user_lists.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Bookmarks = CDataSetTest;

TEST_F(Bookmarks, AnyTitleThatIsAcceptedSurvivesARestart) {
    CUserLists lists;
    const Location farthest{0xFFFF, 0x7FFFFFFE, 0xFFFF};
    const std::string longest = "a|b|c\t" + std::string(kMaxLocationTitle - 6, '\xB5');
    EXPECT_FALSE(AddBookmark(" ", farthest));
    EXPECT_FALSE(AddBookmark(longest + 'x', farthest));
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("Your bookmark must have a name!", HasSubstr("580")));
    ASSERT_TRUE(AddBookmark(longest, farthest));
    lists.Save();

    const CUserLists reloaded;
    ASSERT_EQ(g_bookmarkList.size(), 1U);
    EXPECT_EQ(GetEntryTitle(g_bookmarkList[0]), longest);
    EXPECT_EQ(ParseLocationEntry(g_bookmarkList[0]), farthest);
}

TEST_F(Bookmarks, TheTwentyFirstReplacesTheFirstOnlyWithConsent) {
    g_bookmarkList.assign(kMaxBookmarks - 1, "Zinc|11|1|0");
    g_bookmarkList.emplace_back("aspirin|11|2|0");
    m_prompter.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(AddBookmark("mine", {17, 3}));
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("\"aspirin\"")));
    EXPECT_EQ(GetSortedBookmarks().front(), "aspirin|11|2|0");

    EXPECT_TRUE(AddBookmark("mine", {17, 3}));
    EXPECT_EQ(g_bookmarkList.size(), kMaxBookmarks);
    EXPECT_EQ(g_bookmarkList.front(), "mine|11|3|0");
}

}  // namespace
}  // namespace vexo
