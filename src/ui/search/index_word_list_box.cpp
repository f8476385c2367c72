/*
 * Feeds a virtual list with the entries of one index area, counting as usable only those with hits
 * in the selected volumes.
 */
#include "ui/search/index_word_list_box.h"

namespace vexo {

void CIndexWordListBox::Init(SearchArea area) {
    m_nKind = area;
    CVirtualListBox::Init(GetIndexCount(area));
}

std::string CIndexWordListBox::GetItemText(int index) {
    return ReadIndexEntry(m_nKind, index).text;
}

bool CIndexWordListBox::IsItemUsable(int index) {
    return GetIndexEntry(m_nKind, index).hits == EntryHits::InSelectedVolumes;
}

}  // namespace vexo
