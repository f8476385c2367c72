#include "ui/interact/drug_picker.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "core/interact/lookup.h"
#include "platform/ascii.h"
#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"

namespace vexo {
namespace {

// Takes the width that the layout gives it and shortens its text to that, rather than widen the
// column and push the controls beside it aside. The middle goes, so that the end, where a caption
// names the patient's ID code, stays in view.
class CShortenedLabel final : public QLabel {
public:
    explicit CShortenedLabel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()),
                              foregroundRole());
    }
};

void TellNoNameBegins(const QString& typed) {
    const QString message = "No drug name begins with \"" + typed + "\".";
    if (const std::optional<std::string> ansi = ToAnsi(message))
        GetPrompter().Tell(*ansi);
    else
        GetPrompter().TellUtf8(message.toStdString());
}

}  // namespace

CDrugNameListBox::CDrugNameListBox(CDrugNameTable& table, QWidget* parent)
    : CVirtualListBox(parent), m_table(table) {}

std::optional<Drug> CDrugNameListBox::GetSelectedDrug() {
    return GetSelectedIndex() == kNoSelection ? std::nullopt : m_table.GetRow(GetSelectedIndex());
}

std::string CDrugNameListBox::GetItemText(int index) {
    return m_table.GetRow(index).value_or(Drug{}).name;
}

CDrugPicker::CDrugPicker(const ControlIds& ids, CDrugNameTable& table, CPatientLists& lists,
                         DrugList list, QWidget* parent)
    : QWidget(parent),
      m_lists(lists),
      m_list(list),
      m_entry(WithId(ids.entry, new QLineEdit(this))),
      m_names(WithId(ids.names, new CDrugNameListBox(table, this))),
      m_add(WithId(ids.add, new QPushButton("Add  >>", this))),
      m_remove(WithId(ids.remove, new QPushButton("<<  Remove", this))),
      m_removeAll(WithId(ids.removeAll, new QPushButton("Remove all", this))),
      m_caption(new CShortenedLabel(this)),
      m_chosen(WithId(ids.chosen, new QListWidget(this))) {
    m_chosen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel("Enter drug name:", this), 0, 0);
    grid->addWidget(m_caption, 0, 2);
    grid->addLayout(Column({m_entry, m_names}), 1, 0);
    grid->addLayout(Column({kStretch, m_add, m_remove, m_removeAll, kStretch}), 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    m_entry->installEventFilter(this);
    connect(m_entry, &QLineEdit::textEdited, this, &CDrugPicker::OnEntryEdited);
    connect(m_names, &CVirtualListBox::SelectionChanged, this, &CDrugPicker::UpdateButtons);
    connect(m_chosen, &QListWidget::itemSelectionChanged, this, &CDrugPicker::UpdateButtons);
    connect(m_names, &CVirtualListBox::Activated, this, &CDrugPicker::OnAdd);
    connect(m_add, &QPushButton::clicked, this, &CDrugPicker::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        m_lists.Remove(m_list, GetSelectedRow(*m_chosen));
        OnChanged();
    });
    connect(m_removeAll, &QPushButton::clicked, this, [this] {
        m_lists.RemoveAll(m_list);
        OnChanged();
    });
}

void CDrugPicker::ShowList() {
    m_chosen->clear();
    for (const Drug& drug : m_lists.Get(m_list))
        m_chosen->addItem(ToQString(drug.name));
    UpdateButtons();
}

void CDrugPicker::OnTimer() {
    if (!isEnabled() || !IsWaiting())
        return;
    m_names->CheckTypeAhead();
    if (!IsWaiting())
        OnTypeAheadDone();
}

// Enter in the field adds what was typed, as Add would once the list had caught up.
bool CDrugPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_entry || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    CatchUp();
    if (m_names->GetSelectedIndex() != kNoSelection)
        OnAdd();
    else if (!m_entry->text().isEmpty())
        TellNoNameBegins(m_entry->text().trimmed());
    return true;
}

void CDrugPicker::OnEntryEdited(const QString& text) {
    // Until the list has caught up, Add would take the drug that was selected before.
    m_names->SelectIndex(kNoSelection);
    m_typed.reset();
    // No name holds a character that the code page lacks, so there is nowhere to go; nor may the
    // text typed before it still take the list somewhere.
    if (const std::optional<std::string> ansi = ToAnsi(text)) {
        // Blanks around a name, as a pasted one may bring, are no part of it.
        m_pendingText = TrimBlanks(*ansi);
        m_names->StartTypeAhead(m_pendingText);
        emit TypingStarted();
    } else {
        m_names->FinishTypeAhead();
        m_names->SelectIndex(kNoSelection);
    }
}

void CDrugPicker::CatchUp() {
    if (!IsWaiting())
        return;
    m_names->FinishTypeAhead();
    OnTypeAheadDone();
}

void CDrugPicker::OnTypeAheadDone() {
    m_typed = TypedName{std::move(m_pendingText), m_names->GetSelectedIndex()};
}

// The type-ahead goes to the nearest name when none begins with what was typed: that one is added
// only when the reader picks it by hand.
void CDrugPicker::OnAdd() {
    const std::optional<Drug> drug = m_names->GetSelectedDrug();
    if (!drug) {
        TellDatabaseError();
    } else if (m_typed && m_typed->index == m_names->GetSelectedIndex() &&
               !StartsWithNoCase(drug->name, m_typed->text)) {
        TellNoNameBegins(m_entry->text().trimmed());
        m_entry->setFocus();
    } else if (m_lists.Add(m_list, *drug)) {
        // The text is gone, and with it the place in the list that it was to lead to.
        m_names->CancelTypeAhead();
        m_entry->clear();
        m_typed.reset();
        m_entry->setFocus();
        OnChanged();
    }
}

void CDrugPicker::OnChanged() {
    // Or the focus would pass from a button that is now disabled to "Remove all".
    if (m_remove->hasFocus())
        m_chosen->setFocus();
    ShowList();
    emit ListChanged();
}

void CDrugPicker::UpdateButtons() {
    m_add->setEnabled(m_names->GetSelectedIndex() != kNoSelection);
    m_remove->setEnabled(GetSelectedRow(*m_chosen) != kNoSelection);
    m_removeAll->setEnabled(m_chosen->count() != 0);
}

int GetSelectedRow(const QListWidget& list) {
    const QModelIndexList selection = list.selectionModel()->selectedIndexes();
    return selection.isEmpty() ? kNoSelection : selection.front().row();
}

}  // namespace vexo
