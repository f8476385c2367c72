/*
 * Asks in a modal dialog where the disc is and how much to copy, then shows the copying in a
 * progress window. Choose builds the dialog, runs it and reads the answer from its controls before
 * it is destroyed.
 */
#include "ui/volume/installation_windows.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/toolkit/data_not_found_dialog.h"

namespace vexo {

CCdInstallDlg::CCdInstallDlg(const std::string& location)
    : CDialog("CD-ROM Installation"),
      m_location(Add<QLineEdit>(kLocationEdit, QString::fromStdString(location))),
      m_types(new QButtonGroup(this)) {
    using enum InstallationType;
    m_location->selectAll();
    m_location->setFocus();
    QLayout* types = Column({
        AddType(Minimum, "&Minimum installation: runs more slowly, requires 5 MB disk space"),
        AddType(Standard, "&Standard installation: runs faster, requires 10 MB disk space"),
        AddType(Full,
                "&Full installation: copies all files to hard disk; requires 70 MB disk space"),
    });
    setLayout(Column({
        AddLabel("&Location (drive letter or path) of your CDROM drive:", m_location),
        m_location,
        AddGroup("Choose installation", types),
        Row({kStretch, AddOkButton(), kStretch}),
    }));
}

QWidget* CCdInstallDlg::AddType(InstallationType type, const QString& caption) {
    // The enum value serves twice: added to kMinimumRadio it is the control's id, and alone it is
    // the id in the group, which GetChoice casts back.
    auto* radio = Add<QRadioButton>(kMinimumRadio + static_cast<int>(type), caption);
    // With one button checked from the start in an exclusive group, checkedId never returns -1.
    radio->setChecked(type == InstallationType::Standard);
    m_types->addButton(radio, static_cast<int>(type));
    return radio;
}

InstallationChoice CCdInstallDlg::GetChoice() const {
    return {static_cast<InstallationType>(m_types->checkedId()),
            ExpandHomeFolder(m_location->text())};
}

std::optional<InstallationChoice> CInstallationWindows::Choose(const std::string& location) {
    CCdInstallDlg dialog(location);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetChoice();
}

void CInstallationWindows::ShowProgress(int percent) {
    // The first report opens the window and later ones move its bar. After HideProgress the next
    // report opens a new one.
    if (!m_progress)
        m_progress.emplace("Copying files...");
    m_progress->SetPos(percent);
}

}  // namespace vexo
