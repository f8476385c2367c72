// Replays the independent writer's answers for every record of its three volumes: the table of
// contents as a reader sees it, and each way a walk can step from there.
#include <map>

#include "core/base/settings.h"
#include "core/base/text_codes.h"
#include "platform/ascii.h"
#include "support/crosscheck.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

// A leaf cell where the walk climbs above the root: it must stop, with any answer.
constexpr std::string_view kAnyAnswer = "-";
// The attached items of a record that has none.
constexpr std::string_view kNoItems = "-";

class BooksCrossCheck : public CDataSetTest {
protected:
    BooksCrossCheck() {
        CopyCrossCheckDir("books/data", "disc/data");
        WriteDataLocation("disc");
        ReopenCatalog();
    }

    // The volume and the item that a row is about.
    static std::pair<const CAnnotatedVolume*, ItemNumber> Locate(const CCrossCheckRow& row) {
        const auto number = ParseNumber<VolumeNumber>(row.cells[0]);
        const auto item = ParseNumber<ItemNumber>(row.cells[1]);
        EXPECT_TRUE(number && item) << row.where << ": no volume and item";
        return {number ? FindVolume(*number) : nullptr, item.value_or(kNoItem)};
    }

    // The text, legend or table that a record shows, as it is decoded.
    static std::string GetBody(const CVolume& volume, ItemNumber item) {
        return volume.IsSubEntry(item) ? volume.GetRecord(item).body : volume.GetText(item).body;
    }

    // A file must name every record of every volume but the end record, in order, so that a row
    // lost from it cannot go unnoticed.
    static void ExpectEveryRecord(const std::vector<CCrossCheckRow>& rows) {
        std::map<VolumeNumber, ItemNumber> next;
        for (const auto& [where, cells] : rows) {
            if (cells.size() < 2)
                continue;  // the row fails on its own
            const auto number = ParseNumber<VolumeNumber>(cells[0]).value_or(0);
            EXPECT_EQ(cells[1], std::to_string(next[number]++)) << where << ": out of order";
        }
        EXPECT_EQ(next.size(), GetVolumes().size()) << rows.front().where << ": volumes";
        for (const auto& volume : GetVolumes()) {
            EXPECT_EQ(next[volume->GetNumber()] + 1, volume->GetRecordCount())
                << rows.front().where << ": the records of volume " << volume->GetNumber();
        }
    }

    static std::string JoinChildren(const CVolume& volume, ItemNumber item) {
        const auto count = static_cast<std::uint16_t>(volume.GetChildCount(item) & ~kHasStructure);
        std::string joined;
        for (std::uint16_t n = 1; n <= count; ++n)
            joined += (n == 1 ? "" : " ") + std::to_string(volume.GetChild(item, n));
        return joined.empty() ? std::string(kNoItems) : joined;
    }
};

TEST_F(BooksCrossCheck, EveryRecordReadsAsTheIndependentWriterStoredIt) {
    const auto rows = ReadCrossCheckRows("books/toc.tsv");
    ASSERT_GE(rows.size(), 700U);
    ExpectEveryRecord(rows);
    for (const auto& row : rows) {
        const auto& [where, cells] = row;
        ASSERT_EQ(cells.size(), 9U) << where;
        const auto [volume, item] = Locate(row);
        ASSERT_NE(volume, nullptr) << where << ": volume " << cells[0] << " did not open";

        EXPECT_EQ(std::to_string(volume->GetParent(item)), cells[2]) << where << ": parent";
        EXPECT_EQ(std::to_string(volume->GetNextSibling(item)), cells[3])
            << where << ": next sibling";
        EXPECT_EQ(std::to_string(volume->GetNodeType(item)), cells[4]) << where << ": node type";
        EXPECT_EQ(std::to_string(volume->GetChildCount(item)), cells[5])
            << where << ": child count";
        EXPECT_EQ(StripMarkup(volume->GetTitle(item)), cells[6]) << where << ": title";

        const std::string body = GetBody(*volume, item);
        EXPECT_EQ(std::to_string(body.size()), cells[7]) << where << ": body length";
        EXPECT_EQ(ToHex(Crc32(body)), ToHex(ParseNumber<std::uint32_t>(cells[8], 16).value_or(0)))
            << where << ": body checksum";
    }
}

TEST_F(BooksCrossCheck, EveryWalkStepsWhereTheIndependentWriterSays) {
    const auto rows = ReadCrossCheckRows("books/steps.tsv");
    ASSERT_GE(rows.size(), 700U);
    ExpectEveryRecord(rows);
    for (const auto& row : rows) {
        const auto& [where, cells] = row;
        ASSERT_EQ(cells.size(), 7U) << where;
        const auto [volume, item] = Locate(row);
        ASSERT_NE(volume, nullptr) << where << ": volume " << cells[0] << " did not open";

        EXPECT_EQ(std::to_string(volume->GetFirstChild(item)), cells[2])
            << where << ": first child";
        EXPECT_EQ(std::to_string(volume->GetPrevSibling(item)), cells[3])
            << where << ": previous sibling";
        // Climbing above the root must end, whatever it answers.
        const ItemNumber nextLeaf = volume->GetNextInOrder(item);
        const ItemNumber prevLeaf = volume->GetPrevInOrder(item);
        if (cells[4] != kAnyAnswer) {
            EXPECT_EQ(std::to_string(nextLeaf), cells[4]) << where << ": next leaf";
        }
        if (cells[5] != kAnyAnswer) {
            EXPECT_EQ(std::to_string(prevLeaf), cells[5]) << where << ": previous leaf";
        }
        EXPECT_EQ(JoinChildren(*volume, item), cells[6]) << where << ": attached items";
    }
}

}  // namespace
}  // namespace vexo
