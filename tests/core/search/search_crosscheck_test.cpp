// Replays the searches of the independent writer's books: what each statement finds, with which
// scores, and the summary rows it leaves.
#include <algorithm>
#include <tuple>

#include "core/base/settings.h"
#include "search_fixture.h"
#include "support/crosscheck.h"

namespace vexo {
namespace {

class SearchCrossCheck : public CSearchTest {
protected:
    SearchCrossCheck() {
        CopyCrossCheckDir("books/data", "disc");
        WriteDataLocation("disc");
        ReopenCatalog();
    }
};

// As the answers give them: falling score, then volume, then item; ties may come in any order.
std::string FormatHits(std::vector<SearchHit> hits) {
    if (hits.empty())
        return "-";
    std::ranges::sort(hits, {}, [](const SearchHit& hit) {
        return std::tuple(-hit.score, hit.volume, hit.item);
    });
    return Join(hits, [](const SearchHit& hit) {
        return std::to_string(hit.volume) + ':' + std::to_string(hit.item) + ':' +
               std::to_string(hit.score);
    });
}

TEST_F(SearchCrossCheck, FindsWhatEveryStatementAsks) {
    const auto rows = ReadCrossCheckRows("books/searches.tsv");
    ASSERT_GE(rows.size(), 87U);
    for (const auto& [where, cells] : rows) {
        ASSERT_EQ(cells.size(), 3U) << where;
        const SearchResult result = Search(cells[0]);
        EXPECT_EQ(std::to_string(result.documentsFound), cells[1])
            << where << ": documents found for " << cells[0];
        EXPECT_EQ(FormatHits(result.hits), cells[2]) << where << ": hits of " << cells[0];
    }
}

TEST_F(SearchCrossCheck, SummarisesEveryStatement) {
    const auto rows = ReadCrossCheckRows("books/summaries.tsv");
    ASSERT_GE(rows.size(), 79U);
    for (const auto& [where, cells] : rows) {
        ASSERT_GE(cells.size(), 2U) << where;
        const std::vector<std::string> want(cells.begin() + 1, cells.end());
        EXPECT_EQ(Search(cells[0]).rows, want) << where << ": rows of " << cells[0];
    }
}

}  // namespace
}  // namespace vexo
