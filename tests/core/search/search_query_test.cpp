/*
 * Runs statements against small data sets and compares hits, scores, summary rows and refusals
 * with written-out values. A record holds the statement followed by its settings; Search parses
 * and runs it, and Hits turns the outcome into one string. The constructor supplies a common data
 * set, which OpenDocuments replaces with a single volume where a test needs its own words. The
 * last tests remove or spoil files of the data set, to see that a search then ends in a defined
 * way.
 */
#include <algorithm>
#include <set>

#include "core/base/errors.h"
#include "search_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

class SearchQuery : public CSearchTest {
protected:
    // The attachment counts as an item of its own after the two documents, which is why Pain
    // appears as 16:3 in the results.
    SearchQuery() {
        Entry first = Document("Heart failure", "Heart pain. The failure of a heart.\r\nRash.");
        first.author = "Quill A; Wren D";
        Entry second = Document("Rash", "Rash and fever and heart failure.");
        second.author = "Quill RS";
        second.attachments = {{.kind = Kind::Figure, .title = "Pain", .body = "A heart"}};
        OpenDataSet({.volumes = {{.number = 18, .entries = {Document("Fever", "Pain")}},
                                 {.number = 16, .entries = {first, second}}},
                     .stopWords = {"a", "and", "of", "the"}});
    }

    void OpenDocuments(std::vector<Entry> documents) {
        OpenDataSet({.volumes = {{.number = 16, .entries = std::move(documents)}}});
    }

    // As volume:item:score, in the order of the documents.
    std::string Hits(std::string_view record) {
        // Sorted by place, so that the expected strings do not depend on how the search ranks its
        // hits.
        std::vector<SearchHit> hits = Search(record).hits;
        std::ranges::sort(hits, {}, [](SearchHit hit) { return std::pair(hit.volume, hit.item); });
        return Join(hits, [](SearchHit hit) {
            return std::to_string(hit.volume) + ':' + std::to_string(hit.item) + ':' +
                   std::to_string(hit.score);
        });
    }
};

TEST_F(SearchQuery, ScoresEachOperatorInEachModeAndArea) {
    // After the statement come the unit, the area and the distance; unit 3 is proximity. In "Rash
    // and fever and heart failure" the words fever and failure are three places apart, so AND
    // finds them with 3 and not with 2, while NOT keeps fever with 3 and drops it with 4.
    const std::pair<const char*, const char*> kCases[] = {
        // Alone a word is worth 1 more than its count; loaded, its count with titles doubled.
        {"HEART", "16:1:4 16:2:2 16:3:2"},
        {"pain or rash", "16:1:2 16:2:3 16:3:2 18:1:2"},
        {"heart and failure", "16:1:5 16:2:2"},
        {"heart not pain", "16:2:2"},
        {"heart and nowhere", ""},
        {"zzz* not heart", ""},
        // Unindexed words.
        {"the fever|0|0|20|0", "16:2:1 18:1:2"},
        {"fever not the", "16:2:2 18:1:2"},
        {"(the or fever) and rash", "16:2:2"},
        {"the not fever", ""},
        {"the of", ""},
        // Phrases.
        {"\"heart failure\"", "16:1:4 16:2:2"},
        {"\"failure heart\"", ""},
        // An unindexed word of a phrase stands for at most one word; at an end, for none.
        {"fever and \"failure of\"", "16:2:2"},
        {"\"failure of a heart\"", "16:1:5"},
        {"\"failure of heart\"", ""},
        {"\"pain the of failure\"", "16:1:4"},
        {"\"the of\" and fever", "16:2:1 18:1:2"},
        {"\"the of\"", ""},
        {"\"rash and fever and heart\"", "16:2:3"},
        // Paragraphs and sentences; the title is one of each.
        {"heart and rash|1", "16:2:2"},
        {"pain and failure|1", "16:1:2"},
        {"pain and failure|2", ""},
        {"heart and failure|2", "16:1:6 16:2:2"},
        {"failure or pain|2", "16:1:6 16:2:2 16:3:2 18:1:1"},
        {"heart not failure|2", "16:1:4 16:3:2"},
        {"\"heart pain\" not failure|2", "16:1:2"},
        {"\"heart pain\" not failure|1", ""},
        // Proximity: AND includes the distance, NOT does not and looks both ways.
        {"fever and failure|3|0|3", "16:2:2"},
        {"fever and failure|3|0|2", ""},
        {"fever not failure|3|0|3", "16:2:2 18:1:2"},
        {"fever not failure|3|0|4", "18:1:2"},
        {"failure not fever|3|0|4", "16:1:3"},
        {"fever or failure|3", "16:1:3 16:2:5 18:1:2"},
        {"fever and fever|3", "16:2:2 18:1:3"},
        // Areas.
        {"heart|0|1", "16:1:4"},
        {"heart not pain|0|1", "16:1:4"},
        {"heart|0|2", "16:3:1"},
        {"quill|0|3", "16:1:1 16:2:1"},
        {"quill r or nobody|0|3", "16:2:1"},
        {"quill not wren|0|3", "16:2:1"},
        // The Authors area finds documents, whatever the greyed Find within says.
        {"quill not wren|3|3|0", "16:2:1"},
        {"quill and wren|2|3", "16:1:2"},
    };
    for (const auto& [record, want] : kCases)
        EXPECT_EQ(Hits(record), want) << record;
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(SearchQuery, SummarisesTheSelectedVolumes) {
    m_query.SetMaxHits(2);
    const SearchResult result = Search("the Pain zzz* fev*");
    // Pain occurs once in each of 16:1, 16:3 and 18:1, hence 3. The wildcard fev* is shown as the
    // one word it takes, and the unindexed word has question marks in place of a count. All 4
    // documents are counted, though the limit keeps 2 hits.
    EXPECT_THAT(result.rows, ElementsAre("??\?~the", "@3~Pain", "0~zzz*", "@2~~fever",
                                         "4~document(s) found", "2~available"));
    EXPECT_THAT(result.hits, ElementsAre(SearchHit{2, 16, 3}, SearchHit{2, 18, 1}));

    FindVolume(16)->Deselect();
    EXPECT_THAT(Search("pain").rows, ElementsAre("@1~~pain", "1~document(s) found"));
    // A statement without words leaves no rows, not even the one with the number of documents.
    EXPECT_THAT(Search("...").rows, IsEmpty());
}

// Run on the words that fit, it would find what the user did not ask for.
TEST_F(SearchQuery, RefusesAStatementThatTheLimitsWouldCut) {
    const std::string stem(70, 'l');
    OpenDocuments({Document("ca cb cc cd ce cf cg ch ci cj ck", stem + "a " + stem + "b " + stem)});
    using enum Refusal;
    // The second value is the number of words that get a row. One more row gives the documents
    // found, so 10 words make 11 rows, and a refused statement makes none. Repeated words count
    // each time, and the run of brackets is refused with only two words. The text has at most
    // three words for l*, but long ones, and they are refused like the eleven of c*.
    const std::tuple<std::string, std::size_t, Refusal> kCases[] = {
        {Repeat("ca ", 10), 10, None},
        {Repeat("ca ", 11), 0, TooManyWords},
        {Repeat("ca ", 25), 0, TooManyWords},
        {'"' + Repeat("ca ", 19), 19, None},
        {'"' + Repeat("ca ", 21), 0, TooManyWords},
        {"ca" + Repeat(")", 30) + "cb", 0, TooManyWords},
        {Repeat("ca ", 10) + "cb*", 0, TooManyWords},  // a wildcard that takes one word
        {"c* and failure", 0, TooManyMatches},
        {"l*", 0, TooManyMatches},
    };
    for (const auto& [statement, words, refusal] : kCases) {
        const SearchResult result = Search(statement);
        EXPECT_EQ(result.refusal, refusal) << statement;
        EXPECT_EQ(result.rows.size(), words == 0 ? 0 : words + 1) << statement;
        if (refusal != None) {
            EXPECT_THAT(result.hits, IsEmpty()) << statement;
        }
    }
    // The caller tells the user, in place of the rows.
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

// Counted from 1, the first text has p at 2 and 3 and q at 6 and 7. The pairs within 4 are 2-6,
// 3-6 and 3-7; written down pair by pair, the positions would go back from 6 to 3, and the outer
// operator would get them out of order. In the second text z is at 21, so with distance 10 the q
// at 11 stays and the one at 12 goes.
TEST_F(SearchQuery, HandsOverlappingPairsOnInOrder) {
    OpenDocuments({Document("", "z p p x x q q")});
    EXPECT_EQ(Hits("(p and q) and (z or x)|3|0|4"), "16:1:7");
    OpenDocuments({Document("", "p p x x x x x x x x q q x x x x x x x x z")});
    EXPECT_EQ(Hits("(p and q) not z|3|0|10"), "16:1:7");
}

// In the first text a stands next to a b, so it falls at distance 2 and stays at 1. In the second
// the nearest b is two places away, which is not closer than 2. The last statement needs the
// surviving places of a for its own distance to x.
TEST_F(SearchQuery, ProximityNotKeepsOnlyTheLeftWordsPositions) {
    OpenDocuments({Document("", "b x x x a b"), Document("", "a x b x x x a")});
    EXPECT_EQ(Hits("a not b|3|0|2"), "16:2:4");
    EXPECT_EQ(Hits("a not b|3|0|1"), "16:1:2 16:2:4");
    EXPECT_EQ(Hits("(a not b) and x|3|0|2"), "16:2:6");
}

// The index keeps a word without the apostrophes that end it, and so does a statement, unless they
// close a phrase that an apostrophe opened.
TEST_F(SearchQuery, TakesAWordBeforeAnApostropheAsTheIndexDoes) {
    OpenDocuments(
        {Document("", "farmers' lung in weavers' sons"), Document("", "farmers and weavers")});
    const std::pair<const char*, const char*> kCases[] = {
        {"\"farmers' lung\"", "16:1:2"},
        {"'farmers lung'", "16:1:2"},
        {"farmers'|0|0|20|0", "16:1:2 16:2:2"},
        {"lung farmers'|0|0|20|0", "16:1:2"},
        {"weavers' or lung|0|0|20|0", "16:1:2 16:2:2"},
        {"weavers' not lung", "16:2:2"},
    };
    for (const auto& [record, want] : kCases)
        EXPECT_EQ(Hits(record), want) << record;
}

// A right word closer than the distance on either side drops a left one.
TEST_F(SearchQuery, ProximityNotLooksBothWays) {
    // Butter and bread are 2, 2, 5 and 1 places apart in the first four texts. The fifth has a
    // butter 7 before bread and another 2 after it: at distance 3 the second falls and the score
    // goes from 4 to 3, and at 8 the first falls too, so the text is no longer found.
    OpenDocuments({Document("", "bread x butter"), Document("", "butter x bread"),
                   Document("", "bread x x x x butter"), Document("", "butter bread"),
                   Document("", "butter x x x x x x bread x butter")});
    const std::pair<const char*, const char*> kCases[] = {
        {"butter not bread|3|0|2", "16:1:2 16:2:2 16:3:2 16:5:4"},
        {"butter not bread|3|0|3", "16:3:2 16:5:3"},
        {"butter not bread|3|0|5", "16:3:2 16:5:3"},
        {"butter not bread|3|0|6", "16:5:3"},
        {"butter not bread|3|0|8", ""},
    };
    for (const auto& [record, want] : kCases)
        EXPECT_EQ(Hits(record), want) << record;
}

TEST_F(SearchQuery, RefusesToExcludeFromNothing) {
    for (const char* statement : {"not heart", "pain or not heart", "pain and (not heart)"}) {
        const SearchResult result = Search(statement);
        EXPECT_NE(result.refusal, Refusal::None) << statement;
        EXPECT_THAT(result.hits, IsEmpty()) << statement;
        EXPECT_THAT(result.rows, IsEmpty()) << statement;
    }
    // Here NOT has pain to take away from, so the AND before it does no harm.
    EXPECT_EQ(Search("pain and not heart").refusal, Refusal::None);
}

TEST_F(SearchQuery, CountsBeyondSixteenBits) {
    std::vector<Entry> entries(66'000, Heading("common"));
    entries.front() = Heading("common first");
    entries.push_back(Document(Repeat("last ", 40'000), "common"));
    OpenDocuments(std::move(entries));
    // Cut to 16 bits, this number would be 465.
    EXPECT_EQ(Search("common").documentsFound, 66'001);
    // The title of the last document holds 40,000 times the word last. Title words count double,
    // which gives 80,000, and common adds 1.
    EXPECT_EQ(Hits("(last or first) and common"), "16:1:3 16:66001:80001");
}

// Only the documents that a statement may match are evaluated; a word still counts the
// occurrences of those it passes, but not of a volume that is not selected.
TEST_F(SearchQuery, CountsTheDocumentsThatItStepsOver) {
    const auto makeDocuments = [](int count, std::set<int> rare, const char* both) {
        std::vector<Entry> documents;
        for (int i = 1; i <= count; ++i)
            documents.push_back(Document("", rare.contains(i) ? both : "common"));
        return documents;
    };
    std::vector<Entry> first = makeDocuments(40, {3, 13, 33}, "rare common common");
    // Index 6 is item 7, the one document with rare but not common. Common then occurs 42 times in
    // volume 16 (36 documents with one, 3 with two) and 10 times in volume 18, which gives the 52
    // in the rows. Rare comes to 4 and 1, so 5.
    first[6].body = "rare";
    OpenDataSet({.volumes = {{.number = 16, .entries = std::move(first)},
                             {.number = 17, .entries = makeDocuments(9, {2, 9}, "rare")},
                             {.number = 18, .entries = makeDocuments(10, {5}, "common rare")}},
                 .stopWords = {"the"}});
    FindVolume(17)->Deselect();
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"rare and common", "16:3:2 16:13:2 16:33:2 18:5:2", "@5~rare @52~~common 4"},
        {"common and rare", "16:3:3 16:13:3 16:33:3 18:5:2", "@52~common @5~~rare 4"},
        {"rare not common", "16:7:2", "@5~rare @52~~common 1"},
        {"\"rare common\"", "16:3:3 16:13:3 16:33:3", "@5~rare @52~~common 3"},
        {"rare and common|3|0|1", "16:3:2 16:13:2 16:33:2 18:5:2", "@5~rare @52~~common 4"},
        {"(nowhere or rare) and (common or the)", "16:3:2 16:13:2 16:33:2 18:5:2",
         "0~nowhere @5~rare @52~common ???~~the 4"},
    };
    for (const auto& [record, hits, rows] : kCases) {
        EXPECT_EQ(Hits(record), hits) << record;
        // The number that ends each expected string belongs to the last row, which is completed
        // here.
        EXPECT_EQ(Join(Search(record).rows), rows + "~document(s) found"s) << record;
    }
}

TEST_F(SearchQuery, FindsNoUnitsInADocumentWithoutBoundaries) {
    // The bytes replaced concern the first document: 16:1 drops out of the AND below, while 16:2
    // is still found. OR goes on finding both.
    WriteFile("disc/16.dln", ReadFile("disc/16.dln").replace(0, 4, "\377\377\377\377"));
    EXPECT_EQ(Hits("heart and failure|1"), "16:2:2");
    EXPECT_EQ(Hits("heart or failure|1"), "16:1:4 16:2:3 16:3:2");
}

TEST_F(SearchQuery, AsksForAFileThatItNeeds) {
    std::filesystem::remove("disc/16.dld");
    EXPECT_THROW(Search("heart and failure|2"), ProgramEnded);
    std::filesystem::remove("disc/cmb.dcd");
    ReopenCatalog();
    EXPECT_THROW(Search("heart"), ProgramEnded);
}

TEST_F(SearchQuery, EndsAListWhereItIsDamaged) {
    OpenDocuments({Document("x"), Document("x"), Document("x")});
    const std::string firstTwo = "\1\0\20\0\3\0\1\0\1\0\1\0\2\0\1\0\1\0"s;
    for (const std::string& third : {""s, "\3\0\2\0\1\0"s, "\2\0\1\0\1\0"s}) {
        WriteFile("disc/cmb.dcd", firstTwo + third);
        ReopenCatalog();
        // Whichever ending follows, the two documents before it are kept and the third is not
        // found.
        EXPECT_EQ(Hits("x"), "16:1:2 16:2:2");
    }
    // Were it taken for an unindexed word, AND would pass over it.
    WriteFile("disc/cmb.dcd", "");
    ReopenCatalog();
    // The row must show 0, not the question marks of an unindexed word.
    EXPECT_EQ(Search("x").rows.front(), "0~~x");
}

TEST_F(SearchQuery, EndsWhateverByteIsSpoilt) {
    for (const std::string name : {"cmb.dcn", "cmb.dcr", "cmb.dcd", "16.dln", "16.dld"}) {
        const std::string good = ReadFile("disc/" + name);
        // Each place is tried twice: the file cut off there, which at 0 leaves it empty, and the
        // file at full length with that one byte changed. The data set has four items, so the
        // bound of 20 allows for false finds but not for a count that runs away.
        for (std::size_t at = 0; at < good.size(); ++at) {
            for (const std::string& bad :
                 {good.substr(0, at), std::string(good).replace(at, 1, "\377")}) {
                WriteFile("disc/" + name, bad);
                ReopenCatalog();
                for (const char* record : {"(f* or rash) \"heart pain\"|2", "heart not pain|3"})
                    EXPECT_LT(Search(record).documentsFound, 20) << name << ' ' << at;
            }
        }
        // Puts the file right before the next one is spoilt, so that only one is damaged at a
        // time.
        WriteFile("disc/" + name, good);
    }
}

}  // namespace
}  // namespace vexo
