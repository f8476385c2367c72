/*
 * Empties a search's results and finds its current hit.
 */
#include "core/search/search_state.h"

namespace vexo {

void CSearchResultSet::Clear() {
    m_pHits.clear();
    m_pTitles.clear();
    m_pResultRows.clear();
    m_refusal.clear();
    m_pHighlightWords.clear();
    m_pDrugMarks.clear();
    m_nCurHit = kNoHit;
}

// The pointer leads into m_pHits and ends with any change that moves or clears it.
const SearchHit* CSearchResultSet::GetCurrentHit() const {
    return m_nCurHit >= 0 && m_nCurHit < std::ssize(m_pHits) ? &m_pHits[m_nCurHit] : nullptr;
}

}  // namespace vexo
