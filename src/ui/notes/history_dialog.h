#pragma once

#include "ui/notes/location_list.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

// Offers the documents of g_historyList. It ends with kGoTo when one is to be opened.
class CHistoryDlg : public CDialog {
public:
    explicit CHistoryDlg(QWidget* parent = nullptr);

    // Go to ends the dialog even while no row is selected; then there is nothing to open.
    [[nodiscard]] bool HasChosenRow() const { return m_list->GetSelectedRow() >= 0; }
    [[nodiscard]] std::optional<Location> GetChosenLocation() const {
        return m_list->GetSelectedLocation();
    }

private:
    CLocationList* m_list;
};

}  // namespace vexo
