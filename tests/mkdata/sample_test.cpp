// What the browser needs of the sample data set that the build has made.
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/base/text_codes.h"
#include "core/browse/picture_item.h"
#include "core/db/db_table.h"
#include "platform/ascii.h"
#include "platform/path.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Sample : public CDataSetTest {
protected:
    // The location has to be stored before the catalogue is reopened, since reopening is what
    // turns to the sample volumes.
    Sample() {
        WriteDataLocation(VEXO_SAMPLE_DIR);
        ReopenCatalog();
    }

    // Children are numbered from 1, and the first number without an item ends the list. The titles
    // lose their markup so that they can be compared with plain text.
    static std::vector<std::string> GetAttachedTitles(const CVolume& volume, ItemNumber item) {
        std::vector<std::string> titles;
        for (std::uint16_t n = 1; IsItem(volume.GetChild(item, n)); ++n)
            titles.push_back(StripMarkup(volume.GetTitle(volume.GetChild(item, n))));
        return titles;
    }
};

TEST_F(Sample, EveryVolumeWarnsAgainstClinicalUse) {
    ASSERT_EQ(GetVolumes().size(), 3U);
    for (const auto& volume : GetVolumes()) {
        EXPECT_THAT(volume->GetCredit(), HasSubstr("Not for clinical use"));
        // The warning has to stand in the first record attached to the volume itself as well as in
        // the credit.
        EXPECT_THAT(StripMarkup(volume->GetRecord(volume->GetChild(0, 1)).body),
                    HasSubstr("Not for clinical use"));
    }
}

TEST_F(Sample, EveryTermNamesAnAttachmentOfItsDocument) {
    int terms = 0;
    for (const auto& volume : GetVolumes()) {
        for (ItemNumber item = 1; volume->IsValidItem(item); ++item) {
            if (volume->GetNodeType(item) != NT_DOCUMENT)
                continue;
            // Kept in a variable because the pieces below are views into it.
            const std::string body = StripMarkup(volume->GetText(item).body);
            const std::vector<std::string_view> pieces = Split(body, kTermOpen);
            // The first piece is the text before any term and is skipped. Every later one begins
            // with a term, which ends at the closing mark.
            for (const std::string_view piece : std::span(pieces).subspan(1)) {
                EXPECT_THAT(GetAttachedTitles(*volume, item),
                            Contains(Split(piece, kTermClose).front()));
                ++terms;
            }
        }
    }
    // Without this the test would also pass on a sample that has no terms at all.
    EXPECT_GT(terms, 0);
}

TEST_F(Sample, ImprintsLeadThroughAPictureToTheirMonograph) {
    const CAnnotatedVolume& drugs = *FindVolume(kDrugVolume);
    ItemNumber imprint = drugs.GetFirstChild(drugs.GetIndexPosition(IndexPosition::Imprints));
    // Makes sure that the loop below has at least one imprint to check.
    ASSERT_TRUE(IsItem(imprint));
    for (; IsItem(imprint); imprint = drugs.GetNextSibling(imprint)) {
        const ItemNumber picture = drugs.GetFirstChild(imprint);
        EXPECT_TRUE(drugs.GetNodeType(picture) & NT_GRAPHIC);
        // The monograph is found through the picture's own parent, not through the imprint from
        // which the picture was reached.
        const ItemNumber monograph = drugs.GetFirstChild(drugs.GetParent(picture));
        // A link holds volume and item in hexadecimal: 11 is volume 17.
        EXPECT_THAT(drugs.GetRecord(picture).body,
                    HasSubstr(StyleCode(TS_LINK) + "11|" + ToHex(monograph) + "|"));
    }
}

TEST_F(Sample, EveryStructureIsAFileThatAFullInstallationCopies) {
    const std::optional<std::string> directory = FindUnderLocation(ReadDataLocation(), "moleculs");
    ASSERT_TRUE(directory);
    std::vector<std::string> copied;
    // The names are compared as they are spelled, so a molecule whose file differs in case fails
    // the test.
    for (const DirectoryEntry& file : FindFiles(JoinPath(*directory, "*.m3d")))
        copied.push_back(file.name);
    int structures = 0;
    for (const auto& volume : GetVolumes()) {
        for (ItemNumber item = 1; volume->IsValidItem(item); ++item) {
            if (!(volume->GetNodeType(item) & (NT_GRAPHIC | NT_GRAPHIC2)))
                continue;
            // Pictures without a molecule are passed over; the count at the end makes sure that
            // some had one.
            if (const std::optional<std::string> molecule =
                    ReadPictureItem(*volume, item).molecule) {
                EXPECT_THAT(copied, Contains(*molecule));
                ++structures;
            }
        }
    }
    EXPECT_GT(structures, 0);
}

// Walks the rows of the table and the headings of the name index in step, which works only if both
// have the same order and the same length.
TEST_F(Sample, EveryDrugNameHasARowThatLeadsToItsMonograph) {
    const CAnnotatedVolume& drugs = *FindVolume(kDrugVolume);
    const CDbTable table("drugnam2");
    CDbIndex rows(table, "index");
    ItemNumber name = drugs.GetFirstChild(drugs.GetIndexPosition(IndexPosition::DrugNames));
    EXPECT_GT(drugs.GetLinkField(name), 50U) << "too few for the subheading search";
    for (DbResult at = rows.First(); at == DbResult::Ok; at = rows.Next()) {
        const DbRecord row = rows.ReadAlloc().value();
        // The fourth column holds the monograph's item number in hexadecimal.
        const ItemNumber monograph = ParseNumber<ItemNumber>(row[3], 16).value();
        // A brand's row names both, as in "Able, brand of Zeta": it begins with the title in the
        // index and ends with that of the monograph.
        EXPECT_TRUE(row[0].starts_with(StripMarkup(drugs.GetTitle(name)))) << row[0];
        EXPECT_TRUE(row[0].ends_with(StripMarkup(drugs.GetTitle(monograph)))) << row[0];
        name = drugs.GetNextSibling(name);
    }
    // A name left over here would be one without a row.
    EXPECT_FALSE(IsItem(name));
    // The last record only closes the table, so the last title is the one before it.
    EXPECT_EQ(StripMarkup(drugs.GetTitle(drugs.GetRecordCount() - 2)), "Drug interaction tool");
}

}  // namespace
}  // namespace vexo
