#pragma once

#include "core/notes/pending_list.h"
#include "ui/toolkit/dialog.h"

class QRadioButton;

namespace vexo {

// Saves or prints, as the list's mode says, the current document, those of its section or the
// matches of the search: at once, or by way of the list.
class CSaveDlg : public CDialog {
public:
    static constexpr int kNow = 3;
    static constexpr int kHelp = 127;
    static constexpr int kAdd = 128;
    static constexpr int kWholeList = 134;
    static constexpr int kDocument = 135;
    static constexpr int kSection = 136;
    static constexpr int kMatches = 137;
    static constexpr int kEditList = 146;

    // Of the current document and the heading of the level where it was found; when the item is
    // kNoItem there is none, and the volume may be null.
    CSaveDlg(CPendingList& list, const CVolume* volume, ItemNumber item, ItemNumber level,
             QWidget* parent = nullptr);

private:
    QWidget* AddChoices();
    // The documents of the first two choices.
    [[nodiscard]] CSaveList CollectDocuments() const;
    void UpdateListButtons();

    void OnNow();
    void OnAdd();
    void OnWholeList();
    void OnEditList();

    CPendingList& m_list;
    const CVolume* m_volume;
    ItemNumber m_item;
    ItemNumber m_level;
    QRadioButton* m_document = nullptr;
    QRadioButton* m_section = nullptr;
    QRadioButton* m_matches = nullptr;
    QPushButton* m_wholeList = nullptr;
    QPushButton* m_editList = nullptr;
};

}  // namespace vexo
