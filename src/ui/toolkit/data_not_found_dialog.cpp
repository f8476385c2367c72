#include "ui/toolkit/data_not_found_dialog.h"

#include <QLineEdit>

#include "core/base/locator.h"

namespace vexo {

CDataNotFoundDlg::CDataNotFoundDlg(QWidget* parent)
    : CDialog("Data files not found!", parent),
      m_location(
          Add<QLineEdit>(kLocationEdit, QString::fromStdString(ProposeDataLocation(kMediaRoots)))) {
    m_location->selectAll();
    QLabel* prompt = AddLabel(
        "Please specify the location (path or CD-ROM drive letter) where the data can be found:");
    setLayout(
        Column({prompt, m_location, kStretch, Row({kStretch, AddOkButton(), AddCancelButton()})}));
}

std::string CDataNotFoundDlg::GetLocation() const {
    return m_location->text().toStdString();
}

}  // namespace vexo
