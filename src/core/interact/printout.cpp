#include "core/interact/printout.h"

#include <algorithm>

#include "core/base/settings.h"
#include "core/interact/explanation.h"
#include "core/interact/lookup.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

// No further row is added to a text longer than this.
constexpr std::size_t kFullPrintout = 28000;
constexpr std::size_t kRuleLength = 51;

constexpr int kPatientHeight = -20;
constexpr int kHeaderHeight = -18;
constexpr int kFooterHeight = -8;

// A line that starts with the keep code of a negative count is kept on a page with the lines before
// it: a count of -2 holds on to one.
constexpr char kWithTitle = -2;    // the title's last line
constexpr char kWithPatient = -3;  // the patient's rule and the blank line below it

std::string Breaks(int count) {
    std::string breaks;
    while (count-- > 0)
        breaks += TC_BREAK;
    return breaks;
}

std::string Height(int height) {
    return StyleCode(static_cast<char>(height));
}

std::string Styled(char code, const std::string& text) {
    return StyleCode(code) + text + StyleCode(code);
}

std::string MakeRule() {
    return Styled(TS_CENTER, std::string(kRuleLength, '-')) + Breaks(2);
}

std::string MakePatientHeader(const PatientKey& patient) {
    const std::string line = BlankOutCodes("Patient: " + patient.name + ";   ID: " + patient.id);
    return Breaks(2) +
           Styled(TS_BOLD,
                  Height(kPatientHeight) + Styled(TS_CENTER, line) + Breaks(3) + MakeRule()) +
           Height(g_fontSize);
}

// Kept on one page with its rule and the first line of the first finding below it.
std::string MakeSectionHeader(const std::string& title) {
    constexpr char kHeaderLines = 5;
    return std::string{TC_KEEP, kHeaderLines} +
           Styled(TS_BOLD, Height(kHeaderHeight) + Styled(TS_CENTER, title) + Breaks(2) +
                               MakeRule() + Height(g_fontSize));
}

std::string MakeWarning(const std::string& warning) {
    return Styled(TS_BOLD, std::string(kIncompleteCheck) + BlankOutCodes(warning)) + Breaks(2);
}

// The last line goes to the page of the line that it follows: the text's last, after the blank
// lines that end it.
std::string MakeFooter(std::string_view text) {
    constexpr int kMostLines = 127;
    int lines = 1;
    while (text.ends_with(TC_BREAK) && lines < kMostLines) {
        text.remove_suffix(TC_BREAK.size());
        ++lines;
    }
    const std::string keep = lines > 1 ? std::string{TC_KEEP, static_cast<char>(-lines)} : "";
    // The break comes last, so that no line of codes alone follows it onto a sheet of its own.
    return keep + Height(kFooterHeight) +
           Styled(TS_CENTER, "This list does not replace clinical judgement.") +
           Height(g_fontSize) + Breaks(1);
}

}  // namespace

std::string ComposePrintout(CInteractionDatabase& database, const PatientKey& patient,
                            const CheckResult& result, std::optional<std::size_t> only) {
    bool explained = true;
    const auto describe = [&](const std::string& prefix, const Finding& finding) {
        const std::optional<std::string> explanation = ComposeInteractionText(database, finding);
        explained = explained && explanation;
        // So that no title is left at the foot of a page, however many lines it takes.
        const std::string keep = explanation ? std::string{TC_KEEP, kWithTitle} : "";
        return Styled(TS_BOLD, prefix + finding.names) + Breaks(1) + keep +
               explanation.value_or("");
    };

    // The patient's rule is not left at the foot of a page: the line below holds on to it.
    std::string text =
        patient.IsGeneral() ? "" : MakePatientHeader(patient) + std::string{TC_KEEP, kWithPatient};
    for (const std::string& warning : result.warnings)
        text += MakeWarning(warning);
    if (only) {
        text += describe("", result.rows[*only]) + Breaks(2);
    } else {
        for (const Finding& row : result.rows) {
            if (text.size() > kFullPrintout) {
                GetPrompter().Tell("The print buffer is full. Printing partial list...");
                text +=
                    Styled(TS_BOLD, "Partial list: further findings were not printed.") + Breaks(2);
                break;
            }
            text += row.kind == IK_HEADER ? MakeSectionHeader(row.names)
                                          : describe("Drug: ", row) + Breaks(4);
        }
    }
    if (!explained)
        TellDatabaseError();
    return text + MakeFooter(text);
}

std::string BlankOutCodes(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

}  // namespace vexo
