#pragma once

#include <cstddef>

#include "core/notes/save_list.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

class CPaintedList;

class CChoosePictureDlg : public CDialog {
public:
    static constexpr int kList = 120;

    // `figures` must not be empty, and must outlive the dialog.
    CChoosePictureDlg(const CSaveList& figures, QWidget* parent);

    // After IDOK: the index of the entry.
    [[nodiscard]] std::size_t GetChosen() const;

private:
    CPaintedList* m_listBox;
};

}  // namespace vexo
