// The first start after set-up, which leaves the marker file vexo.stc, offers to copy data files
// from the slow disc into the current directory, where the locator looks first.
#pragma once

#include <optional>
#include <string>

namespace vexo {

enum class InstallationType { Minimum, Standard, Full };

struct InstallationChoice {
    InstallationType type = InstallationType::Standard;
    // As typed.
    std::string location;
};

// The windows of the installation.
class InstallationUi {
public:
    virtual ~InstallationUi() = default;

    // Nullopt when the user dismisses the question.
    virtual std::optional<InstallationChoice> Choose(const std::string& location) = 0;
    // Called with 0 when copying starts, then at every fifth percent.
    virtual void ShowProgress(int percent) = 0;
    virtual void HideProgress() = 0;
};

// Does nothing without the marker file. A failure ends the program and keeps the marker, so that
// the next start offers the installation again. Dismissing the question where no data set can be
// found ends the program too.
void RunCdInstallation(InstallationUi& ui);

}  // namespace vexo
