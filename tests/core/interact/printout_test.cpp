/*
 * Composes the printed list of interaction findings from tables on disk and checks both its exact
 * text and where its pages break. The fixture writes the tables, opens them as a new database,
 * runs the check and hands the findings to ComposePrintout, so a test must change m_tables before
 * it composes. Exact comparisons use a readable form of the control codes. The paging test gives
 * the raw text to a text pane and reads back the lines drawn on each page.
 */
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
    // The count behind the keep code includes the footer's own line. After "Ask." and four line
    // ends it is 5: that line, three blank ones and the footer. After a line with two line ends it
    // is 3.
    return "[keep -" + std::to_string(keep) +
           "][-8][c]This list does not replace clinical judgement.[c][-14]~";
}

class Printout : public CSandboxTest {
protected:
    // The tables are written and opened anew on each call, so a test may change m_tables between
    // two calls and the second sees the change. Without a value in "only" all findings are
    // composed.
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
                // The byte after the code is its operand and is consumed here, so that an operand
                // with the value of a line end or of another code is not taken for text. It is
                // read as signed: 0xF2 shows as [-14].
                const auto code = static_cast<signed char>(text[++at]);
                shown += code == TS_BOLD     ? "[b]"
                         : code == TS_CENTER ? "[c]"
                                             : '[' + std::to_string(code) + ']';
            } else if (text[at] == TC_KEEP) {
                shown += "[keep " + std::to_string(static_cast<signed char>(text[++at])) + ']';
            } else if (text[at] != '\r') {
                // Carriage returns are dropped, so a CR LF pair shows as a single tilde.
                shown += text[at] == '\n' ? '~' : text[at];
            }
        }
        return shown;
    }

    mkdata::InteractionTables m_tables = MakeInteractionTables();
};

// The patient's name brings two control bytes of its own. Each comes out as a space, hence the two
// spaces in "Doe,  J", and the name cannot change the style of its heading.
TEST_F(Printout, HasThePatientEverySectionAndTheFooter) {
    EXPECT_EQ(
        Print(m_tables, {"Doe,\x1C\x02J", "7"}, {"000006"}),
        "~~[b][-20][c]Patient: Doe,  J;   ID: 7[c]~~~" + kRule + "[b][-14]" +
            "[keep -3][keep 5][b][-18][c]Drug-drug interactions[c]~~" + kRule + "[-14][b]" +
            "[b]Drug: Fox with Lactams[b]~[keep -2]CLINICAL SIGNIFICANCE: Unknown.~~Ask.~~~~" +
            Footer(5));
}

// With an empty patient key and a single finding, the patient heading and the section title are
// absent, but the warning about the unknown drug still comes first.
TEST_F(Printout, OneFindingStillCarriesTheWarnings) {
    EXPECT_EQ(Print(m_tables, {}, {"000002", "000077"}, 4),
              "[b]Incomplete check! Drug 000077 was not found in the drug table.[b]~~"
              "[b]Beta and Iron[b]~[keep -2]Raises urate.~~" +
                  Footer(3));
}

TEST_F(Printout, APartialListSaysSoAndCutsNoRow) {
    const std::string name(300, 'N');
    const std::string body(30000, 't');
    m_tables.drugs[5].name = name;
    m_tables.interactions[3].text = body;
    // One drug with the long name and text still fits: the text is whole and no message appears.
    // The second drug brings more than the buffer holds.
    EXPECT_THAT(Print(m_tables, {}, {"000006"}), EndsWith(body + "~~~~" + Footer(5)));
    EXPECT_THAT(m_prompter.messages, ElementsAre());
    // The text before the notice must still end with the whole body, which shows that a finding is
    // left out entirely rather than cut in the middle.
    EXPECT_THAT(Print(m_tables, {}, {"000006", "000002"}),
                testing::AllOf(HasSubstr(name + " with Lactams"),
                               EndsWith(body +
                                        "~~~~[b]Partial list: further findings were not "
                                        "printed.[b]~~" +
                                        Footer(3))));
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("The print buffer is full. Printing partial list..."));
}

// Pages of every height from 12 lines to 40, for all findings and for one. Neither a section's
// title nor its rule nor a finding's title ends a page.
TEST_F(Printout, TheLastLineAndTheSectionTitlesStayWithTheFindings) {
    const std::string kLast = "This list does not replace clinical judgement.";
    const std::string kTitles[] = {"Possible additive effects", "Drug-drug interactions",
                                   "Lab-drug interactions", std::string(51, '-')};
    const struct {
        std::vector<DrugId> drugs;
        std::optional<std::size_t> only;
        std::string lastFinding;  // its last line
    } kCases[] = {{{"000001", "000002", "000003", "000006"}, std::nullopt, "Raises urate."},
                  {{"000006"}, 1, "Ask."}};
    for (const auto& [drugs, only, lastFinding] : kCases) {
        std::string text = Compose(m_tables, {"Doe", "7"}, drugs, only);
        // As the print job ends a text.
        while (text.ends_with(TC_BREAK))
            text.resize(text.size() - TC_BREAK.size());
        CRecordingCanvas canvas(true);
        CTextPane pane(canvas);
        for (int rows = 12; rows <= 80; ++rows) {
            const Rect page = Rect::At({}, {600, kTextTopMargin + (rows + 1) * kLine});
            pane.Resize(page);
            pane.Layout(text, {}, page.Width());
            std::vector<std::vector<std::string>> pages;
            // Print returns how many lines it put on the page, and the next page starts behind
            // them. The loop relies on that number being above zero.
            for (int top = 0; top < pane.GetLineCount();) {
                pane.Resize(page);
                top += pane.Print(top);
                pages.push_back(canvas.TakeLines());
            }
            // Each page is copied, so that removing the continuation mark to reach the last line
            // of real text leaves the stored pages as they were drawn.
            for (std::vector<std::string> lines : pages) {
                if (!lines.empty() && lines.back() == "- continued -")
                    lines.pop_back();
                ASSERT_FALSE(lines.empty()) << rows << " lines";
                EXPECT_THAT(kTitles, testing::Not(testing::Contains(lines.back())))
                    << rows << " lines";
                EXPECT_THAT(lines.back(), testing::Not(testing::StartsWith("Drug: ")))
                    << rows << " lines";
                EXPECT_NE(lines.back(), "Fox with Lactams") << rows << " lines";
            }
            // Both lines must be on the last page. If the footer had moved to a page of its own,
            // the finding's last line would be missing here.
            EXPECT_THAT(pages.back(), testing::IsSupersetOf({lastFinding, kLast}))
                << rows << " lines, " << drugs.size() << " drugs";
        }
    }
}

}  // namespace
}  // namespace vexo
