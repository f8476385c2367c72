#include "core/base/text_codes.h"
#include "core/db/db_table.h"
#include "mkdata/source_set.h"
#include "support/data_fixture.h"

namespace vexo::mkdata {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Sources : public CDataSetTest {
protected:
    // Builds into the current directory, where the locator looks first.
    static void Build(const std::string& volume, const std::string& interactions = "") {
        // Both files are written on every call, so nothing remains of the sources of an earlier
        // build in the same test.
        WriteFile("src/volumes/a.txt", volume);
        WriteFile("src/interactions.txt", interactions);
        // Stands in for reading pictures: any path gives an image of one navy pixel, except
        // missing.svg, which cannot be read.
        BuildFromSources("src", ".", [](const std::string& path, std::size_t) {
            return path.ends_with("missing.svg")
                       ? std::nullopt
                       : std::optional(IndexedImage{1, 1, {kNavy}, std::string(1, '\0')});
        });
    }

    // The order of the records is that of the index, so the expected lists depend on which index
    // is named.
    static std::vector<DbRecord> ReadAll(std::string_view tableName, std::string_view indexName) {
        const CDbTable table(tableName);
        CDbIndex index(table, indexName);
        std::vector<DbRecord> records;
        for (DbResult at = index.First(); at == DbResult::Ok; at = index.Next())
            records.push_back(index.ReadAlloc().value());
        return records;
    }
};

TEST_F(Sources, TextBecomesDocumentTextAndLinksReachLaterVolumes) {
    // Build writes only a.txt, so the second volume has to be there first. Its label is used in
    // volume 16 before volume 18 has been read.
    WriteFile("src/volumes/b.txt", "@volume 18 Later\n# First\nx\n# Second\n@label far\nx");
    Build(
        "@volume 16 Book\n# Dose\n\n{K-2}50 μg,\n// aside\n  {B1}café{B2}\n\n[[Far]] "
        "[[far|it]]\n\n");
    ReopenCatalog();

    const std::string symbol = StyleCode(TS_SYMBOL);
    const std::string bold = StyleCode(TS_BOLD);
    // The target in hexadecimal: 12 is volume 18, and 2 is its second entry.
    const std::string link = StyleCode(TS_LINK) + "12|2|";
    const std::string end = StyleCode(TS_LINKEND);
    std::string body = FindVolume(16)->GetText(1).body;
    // Section marks are not part of this comparison.
    std::erase(body, TC_SECTION);
    // The braces make a string of two characters; parentheses would take the first as a count.
    EXPECT_EQ(body, (std::string{TC_KEEP, -2}) + "50 " + symbol + "m" + symbol + "g, " + bold +
                        "caf\xE9" + bold + "\r\n\r\n" + link + "Far" + end + " " + link + "it" +
                        end);
}

TEST_F(Sources, DrugsAndClassesBecomeTheInteractionTables) {
    // Drug 7 has a brand and two classes, drug 8 shares one of them, and the interaction names the
    // higher class first.
    Build(
        "@volume 17 Drugs\n@positions n n n n n n n n\n# Names\n@label n\n@sorted\n"
        "## Zeta\n### Zeta\n@drug 7 1 20\n@brand Able\nx\n## Mu\n### Mu\n@drug 8 20\nx",
        "@class 1 Ones\n@lab Reads high.\n@class 20 Twenties\n\n"
        "@interaction 20 1 very-low Slight.\nWhy.\nWhat to do.\n");

    // Sorting the names puts Able's page at item 3, Mu's at 5 and Zeta's at 7.
    EXPECT_THAT(ReadAll("drugnam2", "drug_id"),
                ElementsAre(DbRecord{"Zeta", "", "00002", "7", "000007"},
                            DbRecord{"Able, brand of Zeta", "", "00000", "7", "000007"},
                            DbRecord{"Mu", "", "00001", "5", "000008"}));
    // This index sorts by name and so ends with Zeta, which the order by drug puts first.
    EXPECT_EQ(ReadAll("drugnam2", "index").back().front(), "Zeta");
    // Codes are padded with zeros, drugs to six digits and classes to three, and the classes of a
    // drug share one cell.
    EXPECT_THAT(ReadAll("dclass", "drug_code"),
                ElementsAre(DbRecord{"000007", "ic001,ic020"}, DbRecord{"000008", "ic020"}));
    EXPECT_THAT(ReadAll("ic", "interaction_class"),
                ElementsAre(DbRecord{"ic001", "Ones"}, DbRecord{"ic020", "Twenties"}));
    // The single interaction gives two rows with the same code, one for each direction, so it can
    // be looked up from either class. The laboratory text has a row with only one class.
    EXPECT_THAT(ReadAll("interact", "class"),
                ElementsAre(DbRecord{"ic001", "", "", "", "", "lab0001"},
                            DbRecord{"ic001", "ic020", "di00001", "very-low", "", ""},
                            DbRecord{"ic020", "ic001", "di00001", "very-low", "", ""}));
    // The remark on the interaction's own line stays apart from the lines below it, which are
    // joined by line ends.
    EXPECT_THAT(ReadAll("drugdrug", "interaction_code"),
                ElementsAre(DbRecord{"di00001", "Slight.", "Why.\r\nWhat to do."},
                            DbRecord{"lab0001", "", "Reads high."}));
}

TEST_F(Sources, AMistakeInAVolumeGetsFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"[[nowhere]]", "3: nothing has the label 'nowhere'"},
        {"[[open", "3: ']]' is missing"},
        {"{B3}", "3: unknown code {B3}"},
        {"{K0}", "3: '0' is no number of lines to keep together"},
        {"ж", "3: a character is neither in Windows-1252 nor a known symbol"},
        {"@lable a", "3: unknown keyword @lable"},
        {"@label", "3: @label lacks an argument"},
        {"@label a\n# B\n@label a", "5: the label 'a' was given before, at src/volumes/a.txt:3"},
        {"### Too deep", "3: there is no heading for this entry to stand under"},
        {"text\n## Child", "4: there is no heading for this entry to stand under"},
        {"@figure missing Title", "3: cannot read the picture 'missing'"},
        {"# B\ntext\n@table T",
         "5: only a heading or the first document under it can have attachments"},
        {"@under index Term", "3: no top-level heading has the label 'index'"},
        {"@drug 1 5", "3: class 5 has not been defined"},
        {"@drug 1\n# B\n@drug 1", "5: this is the id of A"},
        {"@drug 1\n# B\n@brand Bee", "5: @brand must follow @drug"},
    };
    for (const auto& mistake : cases) {
        // The build runs inside a function because the matcher has to call it and catch the error
        // itself. The whole message is compared, including the path.
        EXPECT_THAT([&] { Build("@volume 16 Book\n# A\n" + mistake.first); },
                    ThrowsMessage<Error>(StrEq("src/volumes/a.txt:" + mistake.second)));
    }
}

TEST_F(Sources, AMistakeInTheInteractionsGetsFileLineAndReason) {
    // The last case gives the classes in the other order and is still a repetition, since an
    // interaction belongs to a pair without direction.
    const std::pair<std::string, std::string> cases[] = {
        {"@class 0 None", "3: '0' is no number from 1 to 999"},
        {"@class 1 Again", "3: class 1 was defined before"},
        {"stray", "3: this belongs to no class or interaction"},
        {"@diet 5 μg", "3: the texts of interactions have no styles or symbols"},
        {"@interaction 1 2 grave", "3: 'grave' is no significance"},
        {"@interaction 1 2 low\n@interaction 2 1 high",
         "4: these classes have an interaction already"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Build("@volume 16 Book", "@class 1 A\n@class 2 B\n" + mistake.first); },
                    ThrowsMessage<Error>(StrEq("src/interactions.txt:" + mistake.second)));
    }
}

}  // namespace
}  // namespace vexo::mkdata
