// The view's part in full-text search.
#include "core/search/search_state.h"
#include "ui/browse/browse.h"
namespace vexo {

void CBrowse::OnSearch() {}

void CBrowse::OnResults() {}

void CBrowse::OnClearSearch() {
    g_pSearchState.Clear();
    g_pSearchState.m_pStatementWords.clear();
}

}  // namespace vexo
