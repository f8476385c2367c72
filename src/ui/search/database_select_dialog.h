#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/dialog.h"

namespace vexo {

class CPaintedList;

// Lets the user tick the volumes to search. It ends with IDOK once it has selected them.
class CDatabaseSelectDlg : public CDialog {
public:
    static constexpr int kList = 101;
    static constexpr int kSelectAll = 117;
    static constexpr int kDeselectAll = 118;
    static constexpr int kClose = 148;

    explicit CDatabaseSelectDlg(QWidget* parent);

protected:
    // Enter ticks the selected row.
    void OnOK() override;

private:
    void OnDrawItem(QPainter& painter, const QRect& rect, int row, bool selected) const;
    void OnToggle(int row);
    void MarkAll(bool marked);
    void OnClose();

    // Both in the catalogue's order.
    std::vector<std::string> m_names;
    std::vector<bool> m_marks;
    CPaintedList* m_list;
};

}  // namespace vexo
