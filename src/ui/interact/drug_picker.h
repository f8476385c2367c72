#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/interact/patient_lists.h"
#include "ui/widgets/virtual_list_box.h"

namespace vexo {

// Every name of the drug table, which must outlive the list.
class CDrugNameListBox : public CVirtualListBox {
public:
    CDrugNameListBox(CDrugNameTable& table, QWidget* parent);

    // Nullopt without a selection, and for a row that cannot be read.
    [[nodiscard]] std::optional<Drug> GetSelectedDrug();

private:
    std::string GetItemText(int index) override;

    CDrugNameTable& m_table;
};

// Edits one of a patient's lists: all drug names on the left, those chosen on the right.
class CDrugPicker : public QWidget {
    Q_OBJECT

public:
    struct ControlIds {
        int entry;
        int names;
        int add;
        int remove;
        int removeAll;
        int chosen;
    };

    // The table and the lists must outlive the picker.
    CDrugPicker(const ControlIds& ids, CDrugNameTable& table, CPatientLists& lists, DrugList list,
                QWidget* parent = nullptr);

    void Init(int nameCount) { m_names->Init(nameCount); }
    // Shortened in the middle to the width of the list below it.
    void SetListCaption(const QString& caption) { m_caption->setText(caption); }
    // For after the lists were loaded.
    void ShowList();
    void OnTimer();
    // Typing waits for the list to follow it.
    [[nodiscard]] bool IsWaiting() const { return m_names->IsTypeAheadPending(); }

signals:
    void ListChanged();
    void TypingStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row that the typing led to, while the reader has not picked another by hand.
    struct TypedName {
        std::string text;
        int index;
    };

    void OnEntryEdited(const QString& text);
    // Runs the waiting type-ahead at once.
    void CatchUp();
    void OnTypeAheadDone();
    void OnAdd();
    void OnChanged();
    void UpdateButtons();

    CPatientLists& m_lists;
    DrugList m_list;
    QLineEdit* m_entry;
    CDrugNameListBox* m_names;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_removeAll;
    QLabel* m_caption;
    QListWidget* m_chosen;
    // What the type-ahead is waiting to go to, and where it went.
    std::string m_pendingText;
    std::optional<TypedName> m_typed;
};

// -1 for none. The current row is no guide: a list that gets the focus has one unasked.
[[nodiscard]] int GetSelectedRow(const QListWidget& list);

}  // namespace vexo
