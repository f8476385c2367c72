#pragma once

#include <string>
#include <string_view>

#include "ui/toolkit/dialog.h"

class QLineEdit;
class QString;

namespace vexo {

// A data location as typed in a dialog, with "~" at its start for the home folder, as in the
// file dialogs.
[[nodiscard]] std::string ExpandHomeFolder(const QString& typed);

// Asks where the data files are.
class CDataNotFoundDlg : public CDialog {
public:
    static constexpr int kLocationEdit = 121;

    // Offers `retyped`, a host path, or where it is empty the location that the program proposes.
    explicit CDataNotFoundDlg(std::string_view retyped = {}, QWidget* parent = nullptr);

    // As typed, a host path, with "~" expanded.
    [[nodiscard]] std::string GetLocation() const;

private:
    QLineEdit* m_location;
};

}  // namespace vexo
