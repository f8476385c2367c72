/*
 * Writes posting lists as bytes and checks that CPostingsCursor reads them back, both one document
 * at a time and by steps to a given key. Store turns groups and documents into bytes, Open puts
 * them in a file, and the test walks that file once. The walk is first held to the count in its
 * table row, then serves as the measure for SkipTo. Damaged lists are in the table too: the walk
 * must stop at the fault and keep what came before.
 */
#include "core/search/postings.h"

#include <numeric>

#include "core/volume/catalog.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;

// Set in a group's volume word, it makes Store write each document number as two 16-bit halves,
// the low one first: 70,000 becomes 4,464 and 1.
constexpr std::uint16_t kLong = kLongDocumentNumbers;

// A document's number, how many positions it has, and how many of them the file holds.
struct StoredDocument {
    DocumentNumber number = 0;
    std::uint16_t positions = 1;
    // A value below the position count makes a list that breaks off: with 3 promised and 2 stored,
    // document 9 must not be found at all.
    std::optional<std::uint16_t> stored;
};

struct StoredGroup {
    std::uint16_t volume = 0;
    std::vector<StoredDocument> documents;
    std::optional<std::uint16_t> documentCount;
};

// What the cursor reports: a document and the positions it has there.
using Found = std::pair<DocumentKey, std::vector<std::uint16_t>>;

// The positions stored are the document's own number and those after it, cut to 16 bits, so a
// cursor that reads at the wrong place gives itself away. Document 4 with 3 positions stores 4, 5
// and 6.
std::string Store(const std::vector<StoredGroup>& groups, std::uint16_t groupCount) {
    std::string bytes;
    AppendLittleEndian<std::uint16_t>(bytes, groupCount);
    for (const StoredGroup& group : groups) {
        AppendLittleEndian<std::uint16_t>(bytes, group.volume);
        AppendLittleEndian<std::uint16_t>(
            bytes,
            group.documentCount.value_or(static_cast<std::uint16_t>(group.documents.size())));
        for (const StoredDocument& document : group.documents) {
            AppendLittleEndian<std::uint16_t>(bytes, static_cast<std::uint16_t>(document.number));
            if (group.volume & kLong)
                AppendLittleEndian<std::uint16_t>(
                    bytes, static_cast<std::uint16_t>(document.number >> 16));
            AppendLittleEndian<std::uint16_t>(bytes, document.positions);
            for (std::uint16_t i = 0; i < document.stored.value_or(document.positions); ++i)
                AppendLittleEndian<std::uint16_t>(bytes,
                                                  static_cast<std::uint16_t>(document.number + i));
        }
    }
    return bytes;
}

// Every fifth document has no positions, and the walk must still report it: the 9 documents of
// Numbered(1, 9) include document 5.
std::vector<StoredDocument> Numbered(DocumentNumber first, DocumentNumber count) {
    std::vector<StoredDocument> documents;
    for (DocumentNumber number = first; number < first + count; ++number)
        documents.push_back({number, static_cast<std::uint16_t>(number % 5)});
    return documents;
}

std::vector<std::uint16_t> GetPositions(const CPostingsCursor& cursor) {
    const CWordsView view = cursor.GetPositions();
    std::vector<std::uint16_t> positions(view.GetCount());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = view[i];
    return positions;
}

// Volume 17 is not selected.
class PostingsCursor : public CDataSetTest {
protected:
    PostingsCursor() {
        OpenDataSet({.volumes = {{.number = 16, .entries = {Document("a")}},
                                 {.number = 17, .entries = {Document("a")}},
                                 {.number = 18, .entries = {Document("a")}}}});
        FindVolume(17)->Deselect();
    }

    // The two bytes in front are why the cursors start at offset 2. The reference holds until the
    // next call, which replaces the file object.
    CBufferedFile& Open(const std::string& bytes) {
        // A little at the start, so that the postings do not start the file.
        WriteFile("postings", "xy" + bytes);
        m_file.emplace("postings", OpenMode::Read);
        return *m_file;
    }

    std::optional<CBufferedFile> m_file;
};

// The documents of the walk from one to the next, and each step-to from the start to every key of
// the walk, beside it and beyond, must agree: where they land, the positions there, and the
// positions of the documents left behind.
TEST_F(PostingsCursor, StepsToWhereAWalkWouldGo) {
    struct Case {
        const char* name;
        std::vector<StoredGroup> groups;
        std::size_t documents;  // that the walk finds
        std::optional<std::uint16_t> groupCount = {};
        std::string tail = {};
    };
    StoredGroup wide{.volume = 16, .documents = Numbered(1, 30'000)};
    wide.documents[20'000].positions = 50'000;  // longer than the reading ahead
    // A number or volume that does not rise, a document 0 or a record that breaks off ends the
    // list there. That holds in a deselected volume too: 17 goes from document 2 back to 1, so
    // document 1 of volume 18 is not reached.
    const Case kCases[] = {
        {"one per group", {{16, {{5, 2}}}, {18, {{7, 1}}}}, 2},
        {"many per group", {wide, {18, Numbered(3, 40)}}, 30'040},
        {"long numbers",
         {{16 | kLong, {{3}, {70'000, 3}, {0x12345678, 2}}}, {18, {{65'535}}}, {18 | kLong, {}}},
         4},
        {"deselected", {{16, Numbered(1, 9)}, {17, Numbered(1, 5)}, {18, Numbered(2, 3)}}, 12},
        {"deselected last", {{16, Numbered(1, 9)}, {17, Numbered(1, 5)}}, 9},
        {"deselected out of order", {{16, {{4}}}, {17, {{2}, {1}}}, {18, {{1}}}}, 1},
        {"number falls back", {{16, {{4}, {9}, {9}, {12}}}}, 2},
        {"volume falls back", {{18, {{4}}}, {16, {{9}}}}, 1},
        {"document 0", {{16, {{4}, {0}, {12}}}}, 1},
        {"empty group", {{16, {{4}}}, {18, {}}, {18, {{8}}}}, 1},
        {"cut in the positions", {{16, {{4, 3}, {9, 3, 2}}}}, 1},
        {"cut in a header", {{16, {{4}, {9}}, 3}}, 2, {}, "\x0c"},
        {"fewer groups than said", {{16, {{4}}}, {18, {{2}}}}, 2, 5},
        {"no groups", {}, 0},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const auto groupCount = static_cast<std::uint16_t>(test.groups.size());
        CBufferedFile& file =
            Open(Store(test.groups, test.groupCount.value_or(groupCount)) + test.tail);

        std::vector<Found> walk;
        for (CPostingsCursor cursor(file, 2); cursor.GetKey() != kEndOfPostings; cursor.Advance())
            walk.emplace_back(cursor.GetKey(), GetPositions(cursor));
        // The later checks only compare SkipTo with this walk, and would pass if both stopped too
        // soon.
        ASSERT_EQ(walk.size(), test.documents);

        std::vector<DocumentKey> targets{0, 1, kEndOfPostings - 1, kEndOfPostings};
        // The stride grows with the index (0 to 8 one by one, then 10, 12, 14, 16, 19), so fewer
        // than a hundred of the 30,040 documents are tried.
        for (std::size_t i = 0; i < walk.size(); i += 1 + i / 8) {
            for (const DocumentKey near : {walk[i].first - 1, walk[i].first, walk[i].first + 1})
                targets.push_back(near);
        }
        for (const DocumentKey target : targets) {
            CPostingsCursor cursor(file, 2);
            const std::uint64_t passed = cursor.SkipTo(target);
            const auto landing = std::ranges::lower_bound(walk, target, {}, &Found::first);
            // The document landed on is not counted. In the case "deselected", a step to the first
            // document of volume 18 passes the 20 positions of volume 16; the 10 in volume 17 do
            // not count.
            const std::uint64_t left = std::accumulate(
                walk.begin(), landing, std::uint64_t{0},
                [](std::uint64_t sum, const Found& found) { return sum + found.second.size(); });
            ASSERT_EQ(passed, left) << target;
            if (landing == walk.end()) {
                ASSERT_EQ(cursor.GetKey(), kEndOfPostings) << target;
                ASSERT_EQ(cursor.GetPositions().GetCount(), 0u) << target;
            } else {
                ASSERT_EQ(Found(cursor.GetKey(), GetPositions(cursor)), *landing) << target;
            }
        }

        // Steps of every size on one cursor leave every position behind once.
        CPostingsCursor cursor(file, 2);
        std::uint64_t passed = 0;
        for (std::size_t i = 0; i < walk.size(); i += 1 + i % 7)
            passed += cursor.SkipTo(walk[i].first);
        // This step takes in the document the cursor stands on, whose positions no earlier step
        // has counted.
        passed += cursor.SkipTo(kEndOfPostings);
        std::uint64_t total = 0;
        for (const Found& found : walk)
            total += found.second.size();
        EXPECT_EQ(passed, total);
        EXPECT_EQ(cursor.SkipTo(kEndOfPostings), 0u);
    }
}

}  // namespace
}  // namespace vexo
