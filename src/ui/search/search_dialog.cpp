/*
 * Edits a search statement and keeps its results in step with it. A change to the controls only
 * sets m_bSearchPending and starts the timer; RunPendingSearch does the work, either from the
 * timer after a pause or at once when a command needs the results. Typing also starts a lookup
 * that moves the word list to the last word, a step per tick. Commands that end the dialog with
 * results go through RunPendingSearch and SaveStatement first, so that m_results matches the
 * statement when the caller takes it.
 */
#include "ui/search/search_dialog.h"

#include <utility>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/base/settings.h"
#include "core/search/statement_editing.h"
#include "platform/clock.h"
#include "ui/search/database_select_dialog.h"
#include "ui/search/index_word_list_box.h"
#include "ui/search/summary_list.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/idle_timer.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

constexpr std::chrono::milliseconds kTimerPeriod{20};
// Looked at once per tick, so a search starts up to a tick after this much quiet, or later if a
// lookup is still going on.
constexpr std::chrono::milliseconds kSearchDelay{600};

}  // namespace

CSearchDlg::CSearchDlg(CSearchResultSet source, CSearchResultsDlg::PrintText printText,
                       QWidget* parent)
    : CDialog("Search", parent), m_results(std::move(source)), m_printText(std::move(printText)) {
    const CWaitCursor wait;
    CreateControls();
    FillAreaList();
    const bool hasSummary = !m_results.m_pResultRows.empty() || !m_results.m_refusal.empty();
    // Shows the saved summary at once. Restoring the statement also marks a change, so the search
    // is run afresh after the usual delay.
    if (hasSummary && !m_results.m_pRecentStatements.empty()) {
        RestoreStatement(0);
        ShowSavedSummary();
    }
    // Comes after the restoring, which may have cleared the hits.
    m_btnViewResults->setEnabled(!m_results.m_pHits.empty());
    FocusStatement();

    connect(&m_timer, &QTimer::timeout, this, &CSearchDlg::OnTimer);
    // Runs however the dialog ends, Cancel included.
    connect(this, &QDialog::finished, this, [this] {
        m_timer.stop();
        WritePreferences({{"max_items", std::to_string(m_query.GetMaxHits())}});
    });
}

// The lookup goes first, and a search waits until it is done. LocateIndexEntry gives nothing until
// it has found the place, so each tick does a small piece and the dialog stays responsive to
// typing.
void CSearchDlg::OnTimer() {
    if (m_bLookupPending) {
        if (const std::optional<IndexMatch> match = LocateIndexEntry(m_lookup)) {
            m_wordList->ScrollToEntry(match->entry.number);
            m_bLookupPending = false;
        }
    } else if (m_bSearchPending && GetClock().Now() - m_tLastChange >= kSearchDelay) {
        RunPendingSearch();
    }
    if (!m_bLookupPending && !m_bSearchPending)
        m_timer.stop();
}

void CSearchDlg::OnOK() {
    const bool atStatement = focusWidget() == m_cboStatement || focusWidget() == m_lstResults;
    // OnViewResults calls RunPendingSearch again. By then nothing is pending, so that call only
    // reads the statement.
    if (atStatement && RunPendingSearch() && !m_lstResults->GetRows().empty())
        OnViewResults();
    WritePreferences({{"local_or_remote", "remote"}});
}

void CSearchDlg::OnHelp() {
    FocusStatement();
    CDialog::OnHelp();
}

std::optional<RecentStatement> CSearchDlg::ReadControls() const {
    std::optional<std::string> statement = ToAnsiOrTell(m_cboStatement->currentText());
    if (!statement)
        return std::nullopt;
    // The position in the Within box is cast to SearchWithin, so its items must stand in the order
    // of the enum. A proximity that does not fit the code page becomes empty without a message.
    return RecentStatement{std::move(*statement),
                           static_cast<SearchWithin>(m_cboWithin->currentIndex()), m_nArea,
                           ToAnsi(m_edtProximity->text()).value_or(""), m_btnOr->isChecked()};
}

// The timer runs only while a change waits to be acted on: an idle dialog costs nothing.
void CSearchDlg::MarkChange() {
    m_tLastChange = GetClock().Now();
    m_bSearchPending = true;
    StartIfStopped(m_timer, kTimerPeriod);
}

void CSearchDlg::FillAreaList() {
    m_cboArea->clear();
    // The order must match SearchArea, because ApplyArea uses the enum value as the position.
    // Authors stands last, so leaving it out shifts nothing.
    m_cboArea->addItems({"Titles & text", "Titles only", "Captions only"});
    if (HasAuthorIndex())
        m_cboArea->addItem("Authors");
    ApplyArea(m_nArea);
}

// Also serves to refresh everything that depends on the area, even when the area stays the same.
// Authors falls back to titles and text when there is no author index.
void CSearchDlg::ApplyArea(SearchArea area) {
    if (area == SearchArea::Authors && !HasAuthorIndex())
        area = SearchArea::TitlesAndText;
    const bool byAuthor = area == SearchArea::Authors;
    // Names are no words, and words no names.
    if (byAuthor != (m_nArea == SearchArea::Authors))
        ClearSearch();
    m_nArea = area;
    m_cboArea->setCurrentIndex(static_cast<int>(area));
    // A lookup under way was prepared for the index of the former area.
    m_bLookupPending = false;
    m_wordList->Init(area);
    m_cboWithin->setEnabled(!byAuthor);
    m_edtProximity->setEnabled(!byAuthor);
    MarkChange();
}

void CSearchDlg::ApplyWithin() {
    m_edtProximity->setEnabled(static_cast<SearchWithin>(m_cboWithin->currentIndex()) ==
                               SearchWithin::Proximity);
    MarkChange();
}

void CSearchDlg::ClearSearch() {
    m_cboStatement->setCurrentIndex(-1);
    m_cboStatement->clearEditText();
    m_results.Clear();
    m_lstResults->SetRows({});
    // The focus goes first, since Qt passes it on to another widget when a button that has it is
    // disabled.
    FocusStatement();
    m_btnViewResults->setEnabled(false);
}

// Brings the results up to date with the controls. With no change pending it only reads the
// statement, which makes it cheap to call before any command. A statement that cannot be read
// empties the list and gives nullopt, and callers then stop.
std::optional<RecentStatement> CSearchDlg::RunPendingSearch() {
    // Before any message, which lets the timer through.
    const bool pending = std::exchange(m_bSearchPending, false);
    std::optional<RecentStatement> statement = ReadControls();
    if (!statement) {
        m_lstResults->SetRows({});
    } else if (pending) {
        StatementSummary summary;
        {
            const CWaitCursor wait;
            summary = RunStatement(m_query, *statement, m_results);
        }
        // In the list, not in a message box: the user may be in the middle of retyping it.
        if (summary.refusal != Refusal::None)
            m_lstResults->SetMessage(std::string(GetRefusalSentence(summary.refusal, m_nArea)));
        else
            m_lstResults->SetRows(std::move(summary.rows));
        m_btnViewResults->setEnabled(!m_results.m_pHits.empty());
    }
    return statement;
}

// Stores the list as the user sees it, rows or refusal, so that the next dialog can show it
// without searching. An empty statement is not remembered.
void CSearchDlg::SaveStatement(const RecentStatement& statement) {
    if (statement.statement.empty())
        return;
    RememberStatement(m_results.m_pRecentStatements, statement);
    m_results.m_pResultRows = m_lstResults->GetRows();
    m_results.m_refusal = m_lstResults->GetMessage();
}

// As they were saved with the statement, unless restoring it into the Authors area has cleared
// them.
void CSearchDlg::ShowSavedSummary() {
    if (m_results.m_refusal.empty())
        m_lstResults->SetRows(m_results.m_pResultRows);
    else
        m_lstResults->SetMessage(m_results.m_refusal);
}

// The index is not checked. The statement is parsed into a copy first and the area is applied
// before the text is set, because ApplyArea may clear both the results and the statement box.
void CSearchDlg::RestoreStatement(int index) {
    const RecentStatement recent = ParseRecentStatement(m_results.m_pRecentStatements[index]);
    m_cboWithin->setCurrentIndex(static_cast<int>(recent.within));
    ApplyArea(recent.area);
    m_edtProximity->setText(ToQString(recent.proximity));
    (recent.orSearch ? m_btnOr : m_btnAnd)->setChecked(true);
    m_cboStatement->setCurrentIndex(index);
    // Choosing an item puts the item's own text in the box, so the bare statement has to be set
    // after it.
    m_cboStatement->setEditText(ToQString(recent.statement));
}

void CSearchDlg::OnStatementEdit() {
    MarkChange();
    // Must stay a named local, as `word` is a view that may point into it. Text that does not fit
    // the code page counts as empty here; the message is left to the search, so as not to
    // interrupt typing.
    const std::string statement = ToAnsi(m_cboStatement->currentText()).value_or("");
    const std::string_view word = GetLastWord(statement, m_nArea);
    // Each edit replaces the lookup before it. Without a last word there is nothing to look up,
    // and the old summary is taken away at once.
    m_bLookupPending = !word.empty();
    if (m_bLookupPending)
        PrepareIndexLookup(m_lookup, word, m_nArea);
    else
        m_lstResults->SetRows({});
}

void CSearchDlg::OnRecentStatement(int index) {
    // The index is used after this, so clearing the results must leave the recent statements in
    // place.
    ClearSearch();
    RestoreStatement(index);
    // Runs without the delay, as restoring has marked a change.
    RunPendingSearch();
}

void CSearchDlg::OnAddWord() {
    const std::optional<RecentStatement> before = ReadControls();
    if (!before)
        return;
    if (const auto longer = AddWord(before->statement, m_wordList->GetSelectedText(), m_nArea)) {
        m_cboStatement->setEditText(ToQString(*longer));
        // Without this mark RunPendingSearch would find nothing to do and leave the old results
        // beside the longer statement.
        MarkChange();
        RunPendingSearch();
    }
}

void CSearchDlg::OnViewResults() {
    const std::optional<RecentStatement> statement = RunPendingSearch();
    if (statement && !m_results.m_pHits.empty() &&
        CSearchResultsDlg(m_results, statement->statement, m_printText, this).DoModal() == IDOK) {
        // Saved before the dialog ends, as the caller then takes m_results over. If the results
        // window ends in any other way, the user is back at the statement.
        SaveStatement(*statement);
        EndDialog(kViewResults);
    }
    FocusStatement();
}

void CSearchDlg::OnDatabaseSelect() {
    if (CDatabaseSelectDlg(this).DoModal() == IDOK) {
        // The hits belong to the former selection of volumes. FillAreaList then offers or drops
        // Authors anew and starts the word list again for the new selection.
        ClearSearch();
        FillAreaList();
    }
    FocusStatement();
}

void CSearchDlg::OnClose() {
    // An unreadable statement keeps the dialog open, so the user can correct it or cancel.
    if (const std::optional<RecentStatement> statement = RunPendingSearch()) {
        SaveStatement(*statement);
        EndDialog(kClose);
    }
}

}  // namespace vexo
