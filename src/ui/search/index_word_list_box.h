#pragma once

#include "core/search/search_index.h"
#include "ui/widgets/virtual_list_box.h"

namespace vexo {

// The words, or the authors, that occur in the volumes selected for search.
class CIndexWordListBox : public CVirtualListBox {
public:
    using CVirtualListBox::CVirtualListBox;

    // Starts at the top of the area's index. Call it again when other volumes have been selected.
    void Init(SearchArea area);

    // Selects the first listed entry from this one on, at the top if the list goes that far.
    void ScrollToEntry(EntryNumber entry) { ScrollTo(entry, 0); }

protected:
    std::string GetItemText(int index) override;
    bool IsItemUsable(int index) override;

private:
    SearchArea m_nKind = SearchArea::TitlesAndText;
};

}  // namespace vexo
