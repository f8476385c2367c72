#pragma once

#include <optional>

#include "core/volume/installation.h"
#include "ui/toolkit/dialog.h"
#include "ui/widgets/progress_dialog.h"

class QButtonGroup;
class QLineEdit;

namespace vexo {

// Asks where the disc is and how much of it to copy.
class CCdInstallDlg : public CDialog {
public:
    static constexpr int kLocationEdit = 121;
    // Standard and Full follow, in the order of InstallationType.
    static constexpr int kMinimumRadio = 171;

    explicit CCdInstallDlg(const std::string& location);

    [[nodiscard]] InstallationChoice GetChoice() const;

private:
    QWidget* AddType(InstallationType type, const QString& caption);

    QLineEdit* m_location;
    QButtonGroup* m_types;
};

class CInstallationWindows final : public InstallationUi {
public:
    std::optional<InstallationChoice> Choose(const std::string& location) override;
    void ShowProgress(int percent) override;
    void HideProgress() override { m_progress.reset(); }

private:
    std::optional<CProgressDlg> m_progress;
};

}  // namespace vexo
