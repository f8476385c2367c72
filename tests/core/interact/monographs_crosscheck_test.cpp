// Replays which monograph each drug of the independent writer's interaction tables links to, and
// that the books hold that monograph under the drug's name.
#include <map>

#include "core/base/settings.h"
#include "core/interact/drug_names.h"
#include "core/text/plain_text.h"
#include "platform/ascii.h"
#include "support/crosscheck.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

constexpr VolumeNumber kDrugBook = 17;

class MonographsCrossCheck : public CDataSetTest {
protected:
    MonographsCrossCheck() {
        CopyCrossCheckDir("interactions/data", ".");
        CopyCrossCheckDir("books/data", "disc/data");
        // The catalog is reopened last, once the books are copied and the data location names
        // their folder.
        WriteDataLocation("disc");
        ReopenCatalog();
    }
};

TEST_F(MonographsCrossCheck, EachDrugLinksToTheMonographOfItsName) {
    CDrugNameTable names;
    std::map<std::string, DrugId> ids;
    for (int row = 0; row < names.GetRowCount(); ++row) {
        // Rows that give no drug are skipped, and emplace keeps the first ID when a name occurs
        // twice.
        if (const std::optional<Drug> drug = names.GetRow(row))
            ids.emplace(drug->name, drug->id);
    }
    const CAnnotatedVolume* book = FindVolume(kDrugBook);
    ASSERT_NE(book, nullptr);

    const auto rows = ReadCrossCheckRows("books/monographs.tsv");
    // Keeps a short or empty list from passing unnoticed.
    ASSERT_GE(rows.size(), 50U);
    for (const auto& [where, cells] : rows) {
        ASSERT_EQ(cells.size(), 2U) << where;
        // A cell that is no number becomes kNoItem.
        const ItemNumber want = ParseNumber<ItemNumber>(cells[1]).value_or(kNoItem);
        // The same cell serves as the heading's title and as the key into the drug names, which
        // ties the two together.
        EXPECT_EQ(StripMarkup(book->GetTitle(want)), cells[0]) << where << ": title of " << want;
        EXPECT_TRUE(book->IsHeading(want)) << where << ": " << want << " is no monograph heading";

        const auto id = ids.find(cells[0]);
        // Stops the test here, as the next line reads through the iterator.
        ASSERT_NE(id, ids.end()) << where << ": " << cells[0] << " is not in the drug names";
        EXPECT_EQ(names.FindMonograph(id->second), std::optional<std::uint32_t>(want))
            << where << ": the monograph of " << cells[0];
    }
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
