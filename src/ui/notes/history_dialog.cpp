/*
 * Lists g_historyList; the button and a double click leave by the same path, EndDialog(kGoTo).
 */
#include "ui/notes/history_dialog.h"

#include "core/notes/history.h"

namespace vexo {

CHistoryDlg::CHistoryDlg(QWidget* parent)
    : CDialog("History", parent), m_list(Add<CLocationList>(kLocationList, g_historyList)) {
    QPushButton* goTo = AddButton(kGoTo, "Go to", [this] { EndDialog(kGoTo); });
    goTo->setDefault(true);
    goTo->setEnabled(!g_historyList.empty());
    // Goes through the button, since click() does nothing while goTo is disabled for an empty
    // history.
    connect(m_list, &CPaintedList::DoubleClicked, goTo, &QPushButton::click);
    setLayout(Row({m_list, Column({goTo, AddCancelButton(), kStretch,
                                   AddHelpButton(HelpContext::History)})}));
    m_list->setFocus();
}

}  // namespace vexo
