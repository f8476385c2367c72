/*
 * Checks how typed text is matched to an entry of the word index, and how entries without hits in
 * the selected volumes are passed over. The direct search and the lookup that works in steps must
 * agree on the entry. The expected numbers are places in the sorted list of entries, counted from
 * 0.
 */
#include "core/search/search_index.h"

#include "search_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using testing::ElementsAre;

constexpr SearchArea kWords = SearchArea::TitlesAndText;

// The entries are apple, card, cardiac, cardigan, cardiology, care and zebra. Volume 16, which is
// not selected, alone has card and zebra; cardigan is not indexed.
class SearchIndex : public CDataSetTest {
protected:
    SearchIndex() {
        OpenDataSet({.volumes = {{.number = 16, .entries = {Document("card cardiac zebra")}},
                                 {.number = 18, .entries = {Document("apple care", kText)}}},
                     .stopWords = {"cardigan"}});
        FindVolume(16)->Deselect();
    }

    static constexpr const char* kText = "cardiac cardiology";
};

TEST_F(SearchIndex, FindsTheSameEntryAtOnceAndWhileTyping) {
    using enum IndexMatch::Kind;
    // Text that begins no entry goes to the next one in order, as cardz does to care (5); past the
    // end, zz stays on the last entry, zebra (6).
    const std::tuple<const char*, EntryNumber, IndexMatch::Kind> kCases[] = {
        {"", 0, Prefix},       {"CARD", 1, Exact},  {"cardi", 2, Prefix}, {"cardio", 4, Prefix},
        {"cardz", 5, Neither}, {"zebra", 6, Exact}, {"zz", 6, Neither},   {"apple", 0, Exact},
    };
    // One lookup serves two texts in turn, in all 64 pairings, so anything kept from the first
    // text that misleads the second shows up.
    for (const auto& before : kCases) {
        for (const auto& [text, number, kind] : kCases) {
            EXPECT_EQ(BinarySearchIndex(kWords, text)->entry.number, number) << text;
            IndexLookup lookup;
            std::optional<IndexMatch> match;
            for (const char* typed : {std::get<0>(before), text}) {
                PrepareIndexLookup(lookup, typed, kWords);
                for (match.reset(); !match;)
                    match = LocateIndexEntry(lookup);
            }
            EXPECT_EQ(std::pair(match->entry.number, match->kind), std::pair(number, kind))
                << text << " after " << std::get<0>(before);
        }
    }
    EXPECT_FALSE(LookupWord(kWords, "cardi"));
}

TEST_F(SearchIndex, StepsOverEntriesWithoutHitsInTheSelectedVolumes) {
    EXPECT_EQ(GetIndexEntry(kWords, 1).hits, EntryHits::Elsewhere);
    EXPECT_EQ(GetIndexEntry(kWords, 2).hits, EntryHits::InSelectedVolumes);
    EXPECT_EQ(GetIndexEntry(kWords, 3).hits, EntryHits::NoPostings);
    EXPECT_EQ(NextEntryWithHits(kWords, -1)->text, "apple");
    EXPECT_EQ(NextEntryWithHits(kWords, 2)->text, "cardiology");
    EXPECT_EQ(PrevEntryWithHits(kWords, GetIndexCount(kWords))->text, "care");
    EXPECT_FALSE(NextEntryWithHits(kWords, 5));
    EXPECT_FALSE(PrevEntryWithHits(kWords, 0));
    // What follows the asterisk makes no difference here. Card has hits only in the deselected
    // volume and cardigan has no postings, so both are left out.
    EXPECT_THAT(ExpandWildcard(kWords, "Card*x").entries, ElementsAre("cardiac", "cardiology"));
    EXPECT_THAT(ExpandWildcard(kWords, "z*").entries, ElementsAre());
}

TEST_F(SearchIndex, FindsNothingInAnIndexThatIsNotThere) {
    EXPECT_FALSE(BinarySearchIndex(SearchArea::Authors, "a"));
    IndexLookup lookup;
    PrepareIndexLookup(lookup, "a", SearchArea::Authors);
    // An answer has to come even without an index, or a loop that waits for a match would not end.
    EXPECT_TRUE(LocateIndexEntry(lookup));
}

}  // namespace
}  // namespace vexo
