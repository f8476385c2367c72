/*
 * Asks for the folder or drive that holds the data, starting from the location typed before or
 * else a proposed one. GetLocation reads the edit anew at each call.
 */
#include "ui/toolkit/data_not_found_dialog.h"

#include <QDir>
#include <QLineEdit>

#include "core/base/locator.h"

namespace vexo {

std::string ExpandHomeFolder(const QString& typed) {
    QString location = typed.trimmed();
    // With the home folder /home/me, "~/data" becomes "/home/me/data". A form such as
    // "~other/data" stays as typed.
    if (location == "~" || location.startsWith("~/"))
        location.replace(0, 1, QDir::homePath());
    return location.toStdString();
}

CDataNotFoundDlg::CDataNotFoundDlg(std::string_view retyped, QWidget* parent)
    : CDialog("Data files not found!", parent),
      m_location(Add<QLineEdit>(
          kLocationEdit, QString::fromStdString(retyped.empty() ? ProposeDataLocation(kMediaRoots)
                                                                : std::string(retyped)))) {
    // Selected as a whole, so that typing replaces the proposal.
    m_location->selectAll();
    m_location->setFocus();
    QLabel* prompt = AddLabel(
        "Please specify the location (path or CD-ROM drive letter) where the data can be found:");
    setLayout(
        Column({prompt, m_location, kStretch, Row({kStretch, AddOkButton(), AddCancelButton()})}));
}

std::string CDataNotFoundDlg::GetLocation() const {
    return ExpandHomeFolder(m_location->text());
}

}  // namespace vexo
