// The view's part in full-text search.
#include <functional>
#include <string>
#include <utility>

#include "core/search/search_state.h"
#include "core/text/highlight.h"
#include "ui/browse/browse.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/document_pane.h"
#include "ui/search/search_dialog.h"

namespace vexo {

void CBrowse::OnSearch() {
    CSearchDlg dialog(g_pSearchState, std::bind_front(&CBrowse::PrintText, this), this);
    const int result = dialog.DoModal();
    if (result == IDCANCEL)
        return;
    DestroyNavigatorBar();
    g_pSearchState = dialog.GetResults();
    ShowSearchMarks();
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
    ShowSearchMarks();
}

// The marks of the open document and of its path follow the search, and Next word and Previous
// word follow the marks; the reader stays where they were. The split pane keeps a copy of its text.
void CBrowse::ShowSearchMarks() {
    const auto showAgain = [](CTextPane& pane, std::string text) {
        const Point scrolled = pane.GetScrollPos();
        pane.Layout(std::move(text));
        pane.SetScrollPos(scrolled);
    };
    if (m_browser.IsDocumentShown()) {
        m_browser.RemarkText();
        showAgain(m_pMainPane->GetPane(), m_browser.GetText());
    }
    m_pathList->Refill();
    if (!m_pSplitPane->isHidden()) {
        showAgain(m_pSplitPane->GetPane(), RemarkSearchWords(m_pSplitPane->GetPane().GetText(),
                                                             g_pSearchState.m_pHighlightWords));
    }
}

}  // namespace vexo
