#pragma once

#include "core/notes/pending_list.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

class CPaintedList;

// Edits a copy of the save list or the print list, which replaces the list unless the dialog is
// cancelled. It ends with kSaveAll when all has been saved, and with kPrintAll when all is to be
// printed.
class CSaveListDlg : public CDialog {
public:
    static constexpr int kRemoveItem = 3;
    static constexpr int kRemoveAll = 4;
    static constexpr int kSaveItem = 5;
    static constexpr int kSaveAll = 6;
    static constexpr int kPrintItem = 7;
    static constexpr int kPrintAll = 8;
    static constexpr int kList = 120;

    explicit CSaveListDlg(CPendingList& list, QWidget* parent = nullptr);

private:
    [[nodiscard]] bool IsSaving() const { return m_copy.mode == ListMode::Save; }
    void FillTitles();
    void PaintRow(QPainter& painter, const QRect& rect, int row, bool selected) const;
    void FillRows();
    void UpdateButtons();
    void CommitList(int result);

    void OnOK() override { CommitList(IDOK); }
    void OnOutputAll();
    void OnOutputItem();
    void OnRemoveAll();
    void OnRemoveItem();

    CPendingList& m_original;
    CPendingList m_copy;
    CPaintedList* m_rows = nullptr;
    QPushButton* m_outputAll = nullptr;
    QPushButton* m_outputItem = nullptr;
    QPushButton* m_removeAll = nullptr;
    QPushButton* m_removeItem = nullptr;
};

// Runs the dialog, prints the list if it ends so, and returns its result.
int EditList(CPendingList& list, QWidget* parent = nullptr);

}  // namespace vexo
