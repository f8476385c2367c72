#include "core/interact/printout.h"

#include "core/base/text_codes.h"
#include "core/text/text_pane.h"
#include "support/interaction_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kLine = CRecordingCanvas::kLineHeight;

const std::string kRule = "[c]" + std::string(51, '-') + "[c]~~";
// Kept on one page with the lines before it, down to the last that is not blank.
std::string Footer(int keep) {
    return "[keep -" + std::to_string(keep) +
           "][-8][c]This list does not replace clinical judgement.~[c][-14]";
}

class Printout : public CSandboxTest {
protected:
    static std::string Compose(const mkdata::InteractionTables& tables, const PatientKey& patient,
                               const std::vector<DrugId>& drugs,
                               std::optional<std::size_t> only = std::nullopt) {
        mkdata::WriteInteractionTables(".", tables);
        CInteractionDatabase database;
        return ComposePrintout(database, patient,
                               CheckInteractions(database, drugs, {}, {.diet = false}), only);
    }

    // With style codes in brackets, and line ends as tildes.
    static std::string Print(const mkdata::InteractionTables& tables, const PatientKey& patient,
                             const std::vector<DrugId>& drugs,
                             std::optional<std::size_t> only = std::nullopt) {
        const std::string text = Compose(tables, patient, drugs, only);
        std::string shown;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == TC_STYLE) {
                const auto code = static_cast<signed char>(text[++at]);
                shown += code == TS_BOLD     ? "[b]"
                         : code == TS_CENTER ? "[c]"
                                             : '[' + std::to_string(code) + ']';
            } else if (text[at] == TC_KEEP) {
                shown += "[keep " + std::to_string(static_cast<signed char>(text[++at])) + ']';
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
                  Footer(5));
}

TEST_F(Printout, OneFindingStillCarriesTheWarnings) {
    EXPECT_EQ(Print(m_tables, {}, {"000002", "000077"}, 4),
              "[b]Incomplete check! Drug 000077 was not found in the drug table.[b]~~"
              "[b]Beta and Iron[b]~Raises urate.~~" +
                  Footer(3));
}

TEST_F(Printout, APartialListSaysSoAndCutsNoRow) {
    const std::string name(300, 'N');
    const std::string body(30000, 't');
    m_tables.drugs[5].name = name;
    m_tables.interactions[3].text = body;
    EXPECT_THAT(Print(m_tables, {}, {"000006"}), EndsWith(body + "~~~~" + Footer(5)));
    EXPECT_THAT(m_prompter.messages, ElementsAre());
    EXPECT_THAT(Print(m_tables, {}, {"000006", "000002"}),
                testing::AllOf(HasSubstr(name + " with Lactams"),
                               EndsWith(body +
                                        "~~~~[b]Partial list: further findings were not "
                                        "printed.[b]~~" +
                                        Footer(3))));
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("The print buffer is full. Printing partial list..."));
}

// Pages of every height from 5 lines, as many as the last line takes with the finding's last line
// and the blank lines between them, to 20.
TEST_F(Printout, TheLastLineIsPrintedOnThePageOfTheLastFinding) {
    constexpr std::string_view kLast = "This list does not replace clinical judgement.";
    for (const std::optional<std::size_t> only : {std::optional<std::size_t>(), {1}}) {
        const std::string text = Compose(m_tables, {"Doe", "7"}, {"000006"}, only);
        CRecordingCanvas canvas(true);
        CTextPane pane(canvas);
        for (int rows = 5; rows <= 20; ++rows) {
            const Rect page = Rect::At({}, {600, kTextTopMargin + (rows + 1) * kLine});
            pane.Resize(page);
            pane.Layout(text, {}, page.Width());
            std::vector<std::string> lines;
            for (int top = 0;
                 top < pane.GetLineCount() && !testing::Value(lines, testing::Contains(kLast));) {
                pane.Resize(page);
                top += pane.Print(top);
                lines = canvas.TakeLines();
            }
            EXPECT_THAT(lines, testing::IsSupersetOf({std::string("Ask."), std::string(kLast)}))
                << rows << " lines, " << (only ? "one finding" : "all");
        }
    }
}

}  // namespace
}  // namespace vexo
