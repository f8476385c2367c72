#include "core/interact/printout.h"

#include "core/base/text_codes.h"
#include "support/interaction_fixture.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

const std::string kRule = "[c]" + std::string(51, '-') + "[c]~~";
const std::string kFooter = "[-8][c]This list does not replace clinical judgement.~[c][-14]";

class Printout : public CSandboxTest {
protected:
    // With style codes in brackets, and line ends as tildes.
    static std::string Print(const mkdata::InteractionTables& tables, const PatientKey& patient,
                             const std::vector<DrugId>& drugs,
                             std::optional<std::size_t> only = std::nullopt) {
        mkdata::WriteInteractionTables(".", tables);
        CInteractionDatabase database;
        const std::string text = ComposePrintout(
            database, patient, CheckInteractions(database, drugs, {}, {.diet = false}), only);
        std::string shown;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == TC_STYLE) {
                const auto code = static_cast<signed char>(text[++at]);
                shown += code == TS_BOLD     ? "[b]"
                         : code == TS_CENTER ? "[c]"
                                             : '[' + std::to_string(code) + ']';
            } else if (text[at] != '\r') {
                shown += text[at] == '\n' ? '~' : text[at];
            }
        }
        return shown;
    }

    mkdata::InteractionTables m_tables = MakeInteractionTables();
};

TEST_F(Printout, HasThePatientEverySectionAndTheFooter) {
    EXPECT_EQ(Print(m_tables, {"Doe,\x1C\x02J", "7"}, {"000006"}),
              "~~[b][-20][c]Patient: Doe,  J;   ID: 7[c]~~~" + kRule + "[b][-14]" +
                  "[b][-18][c]Drug-drug interactions[c]~~" + kRule + "[-14][b]" +
                  "[b]Drug: Fox with Lactams[b]~CLINICAL SIGNIFICANCE: Unknown.~~Ask.~~~~" +
                  kFooter);
}

TEST_F(Printout, OneFindingStillCarriesTheWarnings) {
    EXPECT_EQ(Print(m_tables, {}, {"000002", "000077"}, 4),
              "[b]Incomplete check! Drug 000077 was not found in the drug table.[b]~~"
              "[b]Beta and Iron[b]~Raises urate.~~" +
                  kFooter);
}

TEST_F(Printout, APartialListSaysSoAndCutsNoRow) {
    const std::string name(300, 'N');
    const std::string body(30000, 't');
    m_tables.drugs[5].name = name;
    m_tables.interactions[3].text = body;
    EXPECT_THAT(Print(m_tables, {}, {"000006"}), EndsWith(body + "~~~~" + kFooter));
    EXPECT_THAT(m_prompter.messages, ElementsAre());
    EXPECT_THAT(Print(m_tables, {}, {"000006", "000002"}),
                testing::AllOf(HasSubstr(name + " with Lactams"),
                               EndsWith(body +
                                        "~~~~[b]Partial list: further findings were not "
                                        "printed.[b]~~" +
                                        kFooter)));
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("The print buffer is full. Printing partial list..."));
}

}  // namespace
}  // namespace vexo
