// The view's part in full-text search.
#include <functional>

#include "core/search/search_state.h"
#include "ui/browse/browse.h"
#include "ui/search/search_dialog.h"

namespace vexo {

void CBrowse::OnSearch() {
    CSearchDlg dialog(g_pSearchState, std::bind_front(&CBrowse::PrintText, this), this);
    const int result = dialog.DoModal();
    if (result == IDCANCEL)
        return;
    DestroyNavigatorBar();
    g_pSearchState = dialog.GetResults();
    if (result == CSearchDlg::kViewResults)
        m_browser.GoToCurrentHit();
}

void CBrowse::OnResults() {
    const std::vector<std::string>& recent = g_pSearchState.m_pRecentStatements;
    CSearchResultsDlg dialog(g_pSearchState,
                             recent.empty() ? "" : ParseRecentStatement(recent.front()).statement,
                             std::bind_front(&CBrowse::PrintText, this), this);
    if (dialog.DoModal() == IDOK)
        m_browser.GoToCurrentHit();
}

void CBrowse::OnClearSearch() {
    g_pSearchState.Clear();
    g_pSearchState.m_pStatementWords.clear();
}

}  // namespace vexo
