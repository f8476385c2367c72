#pragma once

#include "ui/notes/location_list.h"
#include "ui/toolkit/dialog.h"

class QLineEdit;

namespace vexo {

// Adds a bookmark and ends with IDOK, deletes one and ends with kDelete, or ends with kGoTo when
// one is to be opened.
class CBookmarkDlg : public CDialog {
public:
    static constexpr int kDelete = 3;
    static constexpr int kAdd = 6;
    static constexpr int kTitleEdit = 188;

    // Of the current document; when the item is kNoItem there is none, and the volume may be null.
    CBookmarkDlg(const CVolume* volume, ItemNumber item, int section, QWidget* parent = nullptr);

    [[nodiscard]] std::optional<Location> GetChosenLocation() const {
        return m_list->GetSelectedLocation();
    }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void OnAdd();
    void OnDelete();

    Location m_current;
    QLineEdit* m_title;
    CLocationList* m_list;
};

}  // namespace vexo
