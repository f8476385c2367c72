/*
 * Compares what an interaction check lists, warns of and shows with what small tables, written
 * into the sandbox before each test, should give. The helpers open a new database for each check,
 * so a test can rewrite or damage a table file and the next check works from the changed one.
 * Warnings come first in the lines that the main helper returns, then the rows, each with its
 * explanation. Messages to the user gather in the prompter, which tests read or empty between
 * checks.
 */
#include "core/interact/checker.h"

#include <cstring>

#include "core/base/errors.h"
#include "core/interact/explanation.h"
#include "platform/ascii.h"
#include "support/interaction_fixture.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<DrugId>;
using Lines = std::vector<std::string>;

// Keeps drug-drug rows to pairs among the given drugs. The other options stay at their defaults,
// which list diet and lab rows and even very-low significance.
constexpr CheckOptions kBetween{.all = false};

class Checker : public CSandboxTest {
protected:
    Checker() { mkdata::WriteInteractionTables(".", MakeInteractionTables()); }

    // Warnings, then each row as "item data|text|explanation", its ten TABs as '>'.
    static Lines Check(const Ids& drugs, const Ids& allergies, const CheckOptions& options) {
        CInteractionDatabase database;
        const CheckResult result = CheckInteractions(database, drugs, allergies, options);
        Lines lines = result.warnings;
        for (Finding row : result.rows) {
            if (const std::size_t tabs = row.text.find(std::string(10, '\t'));
                tabs != std::string::npos)
                row.text.replace(tabs, 10, ">");
            lines.push_back(ToHex(row.GetItemData()) + '|' + row.text + '|' +
                            ComposeInteractionText(database, row).value_or("?"));
        }
        return lines;
    }

    static Lines ListNames(const Ids& drugs, Significance filter) {
        CInteractionDatabase database;
        Lines names;
        for (const Finding& row : CheckInteractions(database, drugs, {}, {.filter = filter}).rows) {
            if (row.kind == IK_DRUGDRUG)
                names.push_back(row.names);
        }
        return names;
    }
};

TEST_F(Checker, ListsEveryKindInOrderWithItsExplanation) {
    // Item data carries the kind in its high digits: 40000001 is the allergy to drug 000001,
    // 80000003 a drug-drug row. Headings have 0. Delta is listed for the Echo allergy through the
    // pair ic320 and ic545. Drug-drug rows run from HIGH to very-low.
    EXPECT_THAT(
        Check({"000001", "000002", "000003", "000004"}, {"000001", "000005"}, kBetween),
        ElementsAre(
            "0|Allergy:|", "40000001|    Alpha>000001|This patient has an allergy to Alpha.",
            "0|Possible cross-sensitivity:|",
            "20000065|    Cedar and Alpha|The drugs Cedar and Alpha are both members of the class "
            "\"Ones\" and the patient is sensitive to the latter. Be aware of possible "
            "cross-sensitivity.",
            "20000000|    Delta and Echo>ic320,ic545|Be aware of possible cross-sensitivities "
            "between \"Lactams\" and \"Corvams\".",
            "0|Possible additive effects:|",
            "10000065|    Alpha and Cedar|Both Alpha and Cedar are members of the class \"Ones\" "
            "and may have additive effects.",
            "0|Drug-drug interactions:|",
            "80000003|   Beta and Iron with Cedar; clinical significance: HIGH>000002,000003|"
            "CLINICAL SIGNIFICANCE: Grave.\r\n\r\nAvoid.",
            "80000002|   Alpha with Cedar; clinical significance: Moderate>000001,000003|"
            "CLINICAL SIGNIFICANCE: Some.\r\n\r\nAdjust.",
            "80000001|   Alpha with Beta and Iron; clinical significance: very-low>000001,000002|"
            "CLINICAL SIGNIFICANCE: Slight.\r\n\r\nWatch.",
            "80000001|   Beta and Iron with Cedar; clinical significance: very-low>000002,000003|"
            "CLINICAL SIGNIFICANCE: Slight.\r\n\r\nWatch.",
            "0|Diet-drug interactions:|", "4000065|   Alpha>000001|No milk.",
            "4000065|   Cedar>000003|No milk.", "0|Lab-drug interactions:|",
            "8000066|   Beta and Iron>000002|Raises urate."));
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(Checker, OnlyTheFixedPairsCrossReact) {
    // Three lines are the heading and one row for each allergy, so 000005 cross-reacts with both
    // 000004 and 000006; the next line shows that those two do not with each other.
    EXPECT_EQ(Check({"000005"}, {"000004", "000006"}, kBetween).size(), 3U);
    EXPECT_THAT(Check({"000006"}, {"000004"}, kBetween), IsEmpty());
    EXPECT_THAT(Check({}, {"000004", "000005"}, {}), IsEmpty());
}

TEST_F(Checker, OptionsLeaveOutOnlyWhatTheyName) {
    // Fox's records are the last of the index, and their significance is no known word.
    const Ids drugs{"000001", "000006"};
    // Alpha with Twos goes at Moderate and Alpha with Threes at High, while the Fox row passes
    // every filter and comes first: a significance that cannot be read must not hide its finding.
    EXPECT_THAT(ListNames(drugs, Significance::Low),
                ElementsAre("Fox with Lactams", "Alpha with Threes", "Alpha with Twos"));
    EXPECT_THAT(ListNames(drugs, Significance::Moderate),
                ElementsAre("Fox with Lactams", "Alpha with Threes"));
    EXPECT_THAT(ListNames(drugs, Significance::High), ElementsAre("Fox with Lactams"));
    // The values are filter, all, diet and lab, in that order. Alpha and Beta interact at
    // very-low, which High drops, so one heading and one row are left.
    EXPECT_THAT(Check({"000001", "000002"}, {}, {Significance::High, false, false, true}),
                ElementsAre("0|Lab-drug interactions:|", testing::_));
    EXPECT_THAT(Check({"000001", "000002"}, {}, {Significance::High, false, true, false}),
                ElementsAre("0|Diet-drug interactions:|", testing::_));
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(Checker, AnUnknownDrugOrAllergyIsNeverACleanResult) {
    EXPECT_THAT(Check({"000077"}, {"0x"}, {}),
                ElementsAre("Drug 000077 was not found in the drug table.",
                            "Drug 0x was not found in the drug table."));
    // A drug equal to an allergy is listed even when neither is known: 77 is 4d in hexadecimal, so
    // the item data is 4000004d.
    EXPECT_THAT(Check({"000077"}, {"000077"}, {}).back(),
                testing::StartsWith("4000004d|    Unknown drug 000077>000077|"));
    EXPECT_THAT(m_prompter.messages, ElementsAre("Database error"));
}

TEST_F(Checker, AClassWithoutANameKeepsItsFinding) {
    mkdata::InteractionTables tables = MakeInteractionTables();
    tables.classes.erase(320);
    mkdata::WriteInteractionTables(".", tables);
    EXPECT_THAT(ListNames({"000006"}, Significance::Low),
                ElementsAre("Fox with unknown class ic320"));
    EXPECT_THAT(m_prompter.messages, ElementsAre("Database error"));
}

TEST_F(Checker, ChecksTheFirstHundredAndSaysSo) {
    // The one entry that matters comes last, at place kMaxCheckedDrugs, so the allergy heading
    // shows that the last allowed entry is still read. Repeats count towards the limit.
    Ids drugs(kMaxCheckedDrugs - 1, "000005");
    drugs.emplace_back("000001");
    const Lines hundred = Check({"000001"}, drugs, kBetween);
    EXPECT_EQ(hundred.front(), "0|Allergy:|");
    EXPECT_THAT(m_prompter.messages, IsEmpty());

    // One more at the front pushes 000001 past the limit. Its allergy row goes, and with diet rows
    // off too the warning is all that is left.
    drugs.insert(drugs.begin(), "000005");
    const std::string tooMany = GetErrorMessage(ERR_TOO_MANY_DRUGS);
    EXPECT_THAT(Check({"000001"}, drugs, {.all = false, .diet = false}), ElementsAre(tooMany));
    EXPECT_EQ(Check(drugs, {}, kBetween).front(), tooMany);
    EXPECT_THAT(m_prompter.messages, ElementsAre(tooMany, tooMany));
}

TEST_F(Checker, DamageNeverHidesAFindingWithoutAWarning) {
    const auto check = [](bool all) {
        CInteractionDatabase database;
        // Fox is included because its records end the index, where a cut is felt first.
        return CheckInteractions(database, Ids{"000001", "000002", "000003", "000006"},
                                 Ids{"000005"}, {.all = all});
    };
    for (const bool all : {false, true}) {
        const std::size_t rowCount = check(all).rows.size();
        for (const char* file : {"DCLASS.DB", "DCLASS.IDX", "INTERACT.DB", "INTERACT.IDX",
                                 "DRUGNAM2.DB", "DRUGNAM2.IDX", "IC.DB", "IC.IDX"}) {
            const std::string sound = ReadFile(file);
            for (std::size_t length = 0; length < sound.size(); length += 7) {
                WriteFile(file, sound.substr(0, length));
                const CheckResult result = check(all);
                // A cut may cost rows only if a warning says so; where it touches nothing that the
                // check needs, the rows stay complete.
                ASSERT_TRUE(result.rows.size() == rowCount || !result.warnings.empty())
                    << file << " cut to " << length;
                ASSERT_LE(m_prompter.TakeMessages().size(), 1U);
            }
            WriteFile(file, sound);
        }
    }
}

TEST_F(Checker, ARecordThatIsNotWhatItsIndexSaysIsDamage) {
    struct CCase {
        const char* file;
        const char* from;
        const char* to;
    };
    // Each replacement is as long as what it replaces, so the records keep their places and only
    // their content disagrees with the index. The text must occur in the file: replace throws when
    // find returns npos.
    for (const auto& [file, from, to] :
         {CCase{"DCLASS.DB", "000004", "000009"}, CCase{"DCLASS.DB", "ic320", "ic3?0"},
          CCase{"INTERACT.DB", "ic320", "zz320"}}) {
        const std::string sound = ReadFile(file);
        WriteFile(file, std::string(sound).replace(sound.find(from), std::strlen(from), to));
        for (const bool all : {false, true}) {
            EXPECT_THAT(Check({"000004", "000006"}, {}, {.all = all}),
                        testing::Contains("The interaction tables could not be read in full."))
                << to;
            EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Database error"));
        }
        WriteFile(file, sound);
    }
}

TEST_F(Checker, TheNameTableGivesRowsAndMonographs) {
    CDrugNameTable names;
    EXPECT_EQ(names.GetRowCount(), 7);
    // Rows count from 0, so 6 is the last of seven. It gives Alpha's ID under another name.
    EXPECT_EQ(names.GetRow(6), (Drug{"000001", "Zenith, brand of Alpha"}));
    EXPECT_EQ(names.GetRow(7), std::nullopt);
    EXPECT_EQ(names.FindMonograph("000002"), 0xB2U);
    EXPECT_EQ(names.FindMonograph("000077"), std::nullopt);
    EXPECT_THAT(m_prompter.messages, IsEmpty());
    // A drug that is not in the table has no monograph and shows no message; for 000006, which
    // other tests list as Fox, the same answer comes with an error.
    EXPECT_EQ(names.FindMonograph("000006"), std::nullopt);
    EXPECT_THAT(m_prompter.messages, ElementsAre("Database error"));
}

}  // namespace
}  // namespace vexo
