#pragma once

#include <string_view>

#include "core/volume/annotated_volume.h"
#include "ui/toolkit/dialog.h"

class QPlainTextEdit;

namespace vexo {

// Edits the note on one document. It ends with IDOK when the note was stored and with kDelete when
// it was deleted, and stays open when that failed.
class CNotesDlg : public CDialog {
public:
    static constexpr int kDelete = 3;
    static constexpr int kEdit = 121;
    static constexpr int kPaste = 128;
    static constexpr int kCopy = 129;
    static constexpr int kCut = 130;
    static constexpr int kClear = 132;
    static constexpr int kHeading = 165;

    // `note` is what is stored now. The entry is named as the reader found it: an index entry
    // under its heading in the index. Its note is the document's.
    CNotesDlg(CAnnotatedVolume& volume, ItemNumber entry, std::string_view note,
              QWidget* parent = nullptr);

private:
    QPushButton* AddEditButton(int id, const QString& caption, std::function<void()> edit);
    QLayout* AddEditButtons();
    [[nodiscard]] QString GetText() const;

    void OnOK() override;
    void OnDelete();
    void OnHelp() override;

    CAnnotatedVolume& m_volume;
    ItemNumber m_item;
    QPlainTextEdit* m_edit;
};

// Runs the dialog on the note of the entry's document, unless the stored note cannot be read and
// would be overwritten unseen. The title's mark may have changed afterwards, however the dialog
// ended.
void EditNote(CAnnotatedVolume& volume, ItemNumber entry, QWidget* parent = nullptr);

}  // namespace vexo
