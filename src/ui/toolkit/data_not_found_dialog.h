#pragma once

#include <string>

#include "ui/toolkit/dialog.h"

class QLineEdit;

namespace vexo {

// Asks where the data files are.
class CDataNotFoundDlg : public CDialog {
public:
    static constexpr int kLocationEdit = 121;

    explicit CDataNotFoundDlg(QWidget* parent = nullptr);

    // As typed: a host path.
    [[nodiscard]] std::string GetLocation() const;

private:
    QLineEdit* m_location;
};

}  // namespace vexo
