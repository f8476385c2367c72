/*
 * Checks the lists of documents waiting to be saved or printed: their limit, the questions asked
 * before quitting, and how search matches are gathered. A CPendingList joins its items with a mode
 * and an output function. QuerySaveLists asks about the save list first and the print list second,
 * empties a list once its output succeeds, and tells whether the program may quit.
 */
#include "core/notes/pending_list.h"

#include <deque>

#include "core/search/search_state.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PendingList = CDataSetTest;

// Items are numbered from 1 in volume 17, so a shorter list is wholly contained in a longer one.
// The duplicate test depends on this.
CSaveList MakeList(ItemNumber count) {
    CSaveList list;
    for (ItemNumber item = 1; item <= count; ++item)
        list.Add({17, item});
    return list;
}

// 240 and 11 make 251, which is refused; 240 and 10 make 250, which is accepted. All the added
// items are duplicates, so the size stays 240 in both cases.
TEST_F(PendingList, CountsDuplicatesAgainstTheLimitButDoesNotAddThem) {
    CPendingList list{.items = MakeList(240)};
    EXPECT_FALSE(list.Add(MakeList(11)));
    EXPECT_TRUE(list.Add(MakeList(10)));
    EXPECT_EQ(list.items.size(), 240U);
}

TEST_F(PendingList, QuittingAsksAboutEachListAndLosesNothingThatTheUserWantedPutOut) {
    struct Case {
        std::deque<Answer> answers;
        bool saveWorks;
        bool printWorks;
        bool mayQuit;
        std::size_t saveLeft;
        std::size_t printLeft;
        std::size_t questions;
    };
    constexpr Answer kYes = Answer::Yes;
    constexpr Answer kNo = Answer::No;
    constexpr Answer kCancel = Answer::Cancel;
    // Yes puts the list out and empties it, and No keeps it and goes on. Cancel or a failed output
    // keeps the list and ends the questions at once: with a failing save, one Yes leaves 2 and 2.
    // A save already done is not undone by a later Cancel, which leaves 0 and 2.
    for (const auto& [answers, saveWorks, printWorks, mayQuit, saveLeft, printLeft, questions] :
         {Case{{kYes, kYes}, true, true, true, 0, 0, 2},
          Case{{kNo, kNo}, true, true, true, 2, 2, 2}, Case{{kNo, kYes}, true, true, true, 2, 0, 2},
          Case{{kYes, kNo}, true, true, true, 0, 2, 2}, Case{{kYes}, false, true, false, 2, 2, 1},
          Case{{kNo, kYes}, true, false, false, 2, 2, 2},
          Case{{kYes, kCancel}, true, true, false, 0, 2, 2},
          Case{{kCancel}, true, true, false, 2, 2, 1}}) {
        CPendingList save{ListMode::Save, [=](const CSaveList&) { return saveWorks; }, MakeList(2)};
        CPendingList print{ListMode::Print, [=](const CSaveList&) { return printWorks; },
                           MakeList(2)};
        m_prompter.answers = answers;
        EXPECT_EQ(QuerySaveLists(save, print), mayQuit);
        EXPECT_EQ(save.items.size(), saveLeft);
        EXPECT_EQ(print.items.size(), printLeft);
        const std::vector<std::string> asked = m_prompter.TakeMessages();
        ASSERT_EQ(asked.size(), questions);
        EXPECT_THAT(asked.front(), HasSubstr("be saved"));
        if (questions > 1) {
            EXPECT_THAT(asked.back(), HasSubstr("be printed"));
        }
        // Leftover answers would mean that fewer questions were asked than the case expects.
        EXPECT_TRUE(m_prompter.answers.empty());
    }
}

TEST_F(PendingList, EmptyListsAreNotAskedAbout) {
    const auto output = [](const CSaveList&) { return true; };
    CPendingList save{ListMode::Save, output, {}};
    CPendingList print{ListMode::Print, output, MakeList(2)};
    m_prompter.answers = {Answer::Yes};
    EXPECT_TRUE(QuerySaveLists(save, print));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("be printed")));
    // The first call emptied the print list, so now there is nothing to ask and no answer is
    // needed.
    EXPECT_TRUE(QuerySaveLists(save, print));
    EXPECT_TRUE(m_prompter.TakeMessages().empty());
}

TEST_F(PendingList, TakesTheMatchesWhoseTitlesWereFetched) {
    for (ItemNumber item = 1; item <= 300; ++item)
        g_pSearchState.m_pHits.push_back({1, 17, item});
    // This repeats the first match, so 301 hits give only 300 items.
    g_pSearchState.m_pHits.push_back({1, 17, 1});
    EXPECT_EQ(CollectAllHits().size(), 300U);
    // Before any title is fetched, 100 matches are still taken. Once 200 titles are there, their
    // number decides.
    EXPECT_EQ(CollectFetchedHits().size(), 100U);
    g_pSearchState.m_pTitles.resize(200);
    EXPECT_EQ(CollectFetchedHits().size(), 200U);
}

}  // namespace
}  // namespace vexo
