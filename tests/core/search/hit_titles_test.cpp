/*
 * Checks how scores are scaled to the best match and how the titles fetched for a result set
 * become printable text.
 */
#include "core/search/hit_titles.h"

#include "core/text/plain_text.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using mkdata::Document;
using mkdata::Heading;

using HitTitles = CDataSetTest;

TEST_F(HitTitles, ScalesScoresToTheBest) {
    // The best score shows as 99, not 100. The large pair would overflow 16 bits if multiplied by
    // 100 there, and a best score of 0 must not lead to a division by zero.
    EXPECT_EQ(GetDisplayScore(300, 300), 99);
    EXPECT_EQ(GetDisplayScore(100, 200), 50);
    EXPECT_EQ(GetDisplayScore(15000, 30000), 50);
    EXPECT_EQ(GetDisplayScore(0, 0), 0);
}

TEST_F(HitTitles, PrintsFetchedTitlesByScoreWithTheirSigns) {
    const std::string symbol = StyleCode(TS_SYMBOL);
    const std::string title = StyleCode(TS_BOLD) + "5 " + symbol + "m" + symbol + "g";
    const std::vector entries{Heading(
        "A",
        {Heading("B",
                 {Heading("C", {Heading("D" + symbol + "b", {Document(title, "x", "hit")})})})})};
    OpenDataSet({{{1, "One", entries}, {51, "Other", entries}}});
    const ItemNumber item = Item(1, "hit");
    CSearchResultSet set{
        .m_pHits = {{200, 1, item}, {200, 51, item}, {100, 1, item}, {1, 1, item}}};
    // Only three of the four matches are fetched, so the one with score 1 must not appear in the
    // text.
    for (int i = 0; i < 3; ++i)
        FetchNextTitle(set);

    const std::string text = BuildTitlesText(set.m_pTitles);
    EXPECT_EQ(MarkupToPlainText(text),
              "Score: 100\r\nD(beta)\r\n5 \xB5g\r\n\r\n"
              "B: C: D(beta)\r\n5 \xB5g\r\n\r\n"
              "Score: 50\r\nD(beta)\r\n5 \xB5g\r\n\r\n");
    // The conversion to plain text would hide a bold code, so the text is searched before it.
    EXPECT_EQ(text.find(StyleCode(TS_BOLD)), std::string::npos);
}

}  // namespace
}  // namespace vexo
