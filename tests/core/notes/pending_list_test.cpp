#include "core/notes/pending_list.h"

#include "core/search/search_state.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PendingList = CDataSetTest;

CSaveList MakeList(ItemNumber count) {
    CSaveList list;
    for (ItemNumber item = 1; item <= count; ++item)
        list.Add({17, item});
    return list;
}

TEST_F(PendingList, CountsDuplicatesAgainstTheLimitButDoesNotAddThem) {
    CPendingList list{.items = MakeList(240)};
    EXPECT_FALSE(list.Add(MakeList(11)));
    EXPECT_TRUE(list.Add(MakeList(10)));
    EXPECT_EQ(list.items.size(), 240U);
}

TEST_F(PendingList, QuittingLosesNothingThatTheUserWantedPutOut) {
    struct Case {
        Answer answer;
        bool outputWorks;
        bool mayQuit;
        std::size_t left;
    };
    for (const auto [answer, outputWorks, mayQuit, left] :
         {Case{Answer::Yes, true, true, 0}, Case{Answer::Yes, false, false, 2},
          Case{Answer::No, true, true, 2}, Case{Answer::Cancel, true, false, 2}}) {
        const auto output = [works = outputWorks](const CSaveList&) { return works; };
        CPendingList save{ListMode::Save, output, MakeList(2)};
        CPendingList print{ListMode::Print, output, MakeList(2)};
        m_prompter.answers = {answer, answer};
        EXPECT_EQ(QuerySaveLists(save, print), mayQuit);
        EXPECT_EQ(save.items.size(), left);
        save.items.DeleteAll();
        EXPECT_EQ(QuerySaveLists(save, print), mayQuit);
        EXPECT_EQ(print.items.size(), left);
        EXPECT_THAT(m_prompter.TakeMessages(),
                    ElementsAre(HasSubstr("be saved"), HasSubstr("be printed")));
    }
}

TEST_F(PendingList, TakesTheMatchesWhoseTitlesWereFetched) {
    for (ItemNumber item = 1; item <= 300; ++item)
        g_pSearchState.m_pHits.push_back({1, 17, item});
    g_pSearchState.m_pHits.push_back({1, 17, 1});
    EXPECT_EQ(CollectAllHits().size(), 300U);
    EXPECT_EQ(CollectFetchedHits().size(), 100U);
    g_pSearchState.m_pTitles.resize(200);
    EXPECT_EQ(CollectFetchedHits().size(), 200U);
}

}  // namespace
}  // namespace vexo
