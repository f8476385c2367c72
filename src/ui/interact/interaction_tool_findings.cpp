// The tool's third page: the findings, explained, printed and linked to their monographs.
#include <QPlainTextEdit>

#include "core/interact/explanation.h"
#include "core/interact/lookup.h"
#include "core/interact/printout.h"
#include "ui/interact/choice_dialogs.h"
#include "ui/interact/interaction_tool.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

constexpr QColor kWarningColor{192, 0, 0};

// Shows the text up to its first tab; without a tab, find gives npos and the whole text is kept.
// The item is appended to the list and owned by it.
QListWidgetItem* AddRow(QListWidget& list, std::string_view text, bool bold) {
    auto* item = new QListWidgetItem(ToQString(text.substr(0, text.find('\t'))), &list);
    QFont font = list.font();
    font.setBold(bold);
    item->setFont(font);
    return item;
}

// The warnings come first.
void FillList(QListWidget& list, const CheckResult& result) {
    // List row i shows warnings[i] while i is below the number of warnings, and rows[i -
    // warnings.size()] after that. GetSelectedFinding and SelectFinding count on this layout.
    list.clear();
    for (const std::string& warning : result.warnings)
        AddRow(list, std::string(kIncompleteCheck) + warning, true)->setForeground(kWarningColor);
    for (const Finding& row : result.rows)
        AddRow(list, row.text, row.kind == IK_HEADER);
    list.scrollToTop();
}

}  // namespace

QLayout* CInteractionToolDlg::CreateInteractionsPage() {
    m_findings = Add<QListWidget>(kFindingsList);
    connect(m_findings, &QListWidget::itemSelectionChanged, this,
            &CInteractionToolDlg::OnSelchangeInteractions);
    m_explanation = Add<QPlainTextEdit>(kExplanationEdit);
    m_explanation->setReadOnly(true);
    m_printButton = AddButton(kPrintButton, "&Print", [this] { OnPrintInteractions(); });
    m_linkButton = AddButton(kLinkButton, "&Link to Druvo", [this] { OnLinkToMonograph(); });
    m_findingsGroup = WithId(
        kFindingsGroup,
        AddGroup({}, Column({AddLabel("Interactions:"), m_findings, AddLabel("Monograph/Data:"),
                             m_explanation, Row({kStretch, m_printButton, m_linkButton})})));
    return Column({m_findingsGroup});
}

// The selection goes first, while m_result still matches the rows on show: its handler looks up
// rows in m_result, and an old row number could lie past the end of a shorter new result.
void CInteractionToolDlg::ShowResult(CheckResult result) {
    m_findings->clearSelection();
    m_result = std::move(result);
    FillList(*m_findings, m_result);
    FillList(*m_preview, m_result);
    // Warnings count as rows too, so a result with warnings and no findings can still be printed.
    m_printButton->setEnabled(m_findings->count() != 0);
    // Called directly, since a selection that was empty before sends no signal, and the link
    // button and the explanation must still be brought up to date.
    OnSelchangeInteractions();
}

std::optional<std::size_t> CInteractionToolDlg::GetSelectedFinding() const {
    // Signed arithmetic, so that a warning comes out negative. With two warnings, list row 5 is
    // rows[3], while list row 1 gives -1 and thus no finding.
    const auto row = GetSelectedRow(*m_findings) - std::ssize(m_result.warnings);
    if (row < 0 || m_result.rows[row].kind == IK_HEADER)
        return std::nullopt;
    return row;
}

// Finds by text, because a row number from an earlier check may now stand for something else. The
// first match wins, headers are passed over, and without a match the selection stays as it is.
void CInteractionToolDlg::SelectFinding(const std::string& text) {
    const auto found = std::ranges::find_if(m_result.rows, [&](const Finding& row) {
        return row.kind != IK_HEADER && row.text == text;
    });
    if (found == m_result.rows.end())
        return;
    const auto row = std::ssize(m_result.warnings) + (found - m_result.rows.begin());
    // A change of selection made here runs OnSelchangeInteractions, which fills in the
    // explanation.
    m_findings->setCurrentRow(static_cast<int>(row));
    m_findings->scrollToItem(m_findings->currentItem());
}

void CInteractionToolDlg::OnSelchangeInteractions() {
    const std::optional<std::size_t> row = GetSelectedFinding();
    m_linkButton->setEnabled(row && !m_result.rows[*row].drugs.empty());
    // Cleared before the early return, so that a header, a warning or a failed lookup does not
    // leave the text of the previous finding on show.
    m_explanation->clear();
    if (!row)
        return;
    if (const auto text = ComposeInteractionText(m_database, m_result.rows[*row]))
        m_explanation->setPlainText(ToHostLineEnds(ToQString(*text)));
    else
        TellDatabaseError();
}

void CInteractionToolDlg::OnLinkToMonograph() {
    const std::optional<std::size_t> row = GetSelectedFinding();
    if (!row)
        return;
    const std::vector<Drug>& drugs = m_result.rows[*row].drugs;
    // The link button is enabled only for a finding that names at least one drug, so drugs[0]
    // exists, and drugs[1] does whenever the size is not one. A single drug is taken without
    // asking.
    const int choice = drugs.size() == 1
                           ? CChooseLinkDlg::kFirstDrug
                           : CChooseLinkDlg(drugs[0].name, drugs[1].name, this).DoModal();
    if (choice == IDCANCEL)
        return;
    // Set before the dialog ends and left alone on cancel, so the ID goes with the choice that the
    // dialog ends with.
    m_szDrugId = (choice == CChooseLinkDlg::kSecondDrug ? drugs.back() : drugs.front()).id;
    EndDialog(choice);
}

void CInteractionToolDlg::OnPrintInteractions() {
    const std::optional<std::size_t> row = GetSelectedFinding();
    const int choice = CPrintInteractionsDlg(row.has_value(), this).DoModal();
    if (choice != IDCANCEL) {
        // No row means the whole result. A warning or a header that is selected counts as no
        // finding, and the print dialog is told so through has_value.
        m_print(ComposePrintout(m_database, GetSelectedPatient(), m_result,
                                choice == CPrintInteractionsDlg::kAll ? std::nullopt : row));
    }
}

}  // namespace vexo
