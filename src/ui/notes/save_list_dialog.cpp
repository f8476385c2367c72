/*
 * Works on m_copy and writes its items back to m_original only in CommitList, so Cancel drops
 * removals and leaves the original list as it was. Each change to the copy is followed by
 * FillRows, which brings the row count and the buttons in line with it. Saving runs while the
 * dialog is open; printing all is left to EditList, after it has closed.
 */
#include "ui/notes/save_list_dialog.h"

#include "core/volume/catalog.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr int kListWidth = 480;
constexpr int kVisibleRows = 13;
constexpr int kRowPadding = 2;

}  // namespace

CSaveListDlg::CSaveListDlg(CPendingList& list, QWidget* parent)
    : CDialog(list.mode == ListMode::Save ? "Save List" : "Print List", parent),
      m_original(list),
      m_copy(list) {
    const int rowHeight = GetRowHeight() + kRowPadding;
    m_rows = Add<CPaintedList>(kList, rowHeight, std::bind_front(&CSaveListDlg::PaintRow, this));
    // Thirteen padded rows and the frame on both sides: a row height of 18 becomes 20, which makes
    // 260 and two frame widths.
    m_rows->setMinimumSize(kListWidth, kVisibleRows * rowHeight + 2 * m_rows->frameWidth());

    QPushButton* close = AddOkButton("&Close");
    QPushButton* cancel = AddCancelButton();
    const bool saving = IsSaving();
    m_outputAll = AddButton(saving ? kSaveAll : kPrintAll, saving ? "Sa&ve All" : "Pri&nt All",
                            [this] { OnOutputAll(); });
    m_outputItem = AddButton(saving ? kSaveItem : kPrintItem, saving ? "&Save Item" : "&Print Item",
                             [this] { OnOutputItem(); });
    m_removeAll = AddButton(kRemoveAll, "Remove &All", [this] { OnRemoveAll(); });
    m_removeItem = AddButton(kRemoveItem, "&Remove Item", [this] { OnRemoveItem(); });
    QPushButton* help = AddHelpButton(saving ? HelpContext::SaveList : HelpContext::PrintList);
    setLayout(Row({m_rows, Column({close, cancel, m_outputAll, m_outputItem, m_removeAll,
                                   m_removeItem, kStretch, help})}));

    connect(m_rows, &QListWidget::itemSelectionChanged, this, &CSaveListDlg::UpdateButtons);
    // Comes after the buttons are made, because FillRows calls UpdateButtons, which uses four of
    // them.
    FillTitles();
    FillRows();
}

void CSaveListDlg::FillTitles() {
    for (CSaveListItem& entry : m_copy.items) {
        // Fills only missing titles. An entry whose volume is not found keeps what it has. The new
        // titles reach the original list with CommitList.
        if (const CVolume* volume = FindVolume(entry.volume); volume && entry.title.empty())
            entry.title = volume->WriteQualifiedTitle(entry.item);
    }
}

void CSaveListDlg::PaintRow(QPainter& painter, const QRect& rect, int row, bool selected) const {
    DrawTreeItem(painter, rect, {m_copy.items[row].title, Icon::Document}, selected);
}

// Leaves nothing selected, so that a second click cannot remove a row that was not chosen.
void CSaveListDlg::FillRows() {
    m_rows->SetRowCount(static_cast<int>(m_copy.items.size()));
    m_rows->clearSelection();
    m_rows->setFocus();
    // clearSelection sends no signal when nothing was selected, so the buttons are refreshed here
    // as well.
    UpdateButtons();
}

void CSaveListDlg::UpdateButtons() {
    for (QPushButton* button : {m_outputAll, m_removeAll})
        button->setEnabled(!m_copy.items.empty());
    for (QPushButton* button : {m_outputItem, m_removeItem})
        button->setEnabled(m_rows->GetSelectedRow() >= 0);
}

void CSaveListDlg::CommitList(int result) {
    m_original.items = m_copy.items;
    EndDialog(result);
}

void CSaveListDlg::OnOutputAll() {
    // Printing only commits and ends, and EditList prints. Saving must succeed first; otherwise
    // the dialog stays open and nothing is committed.
    if (!IsSaving()) {
        CommitList(kPrintAll);
    } else if (m_copy.OutputAll()) {
        FillRows();
        CommitList(kSaveAll);
    }
}

void CSaveListDlg::OnOutputItem() {
    const int row = m_rows->GetSelectedRow();
    // The row is tested before the cast, which would turn -1 into a huge index.
    if (row < 0 || !m_copy.OutputItem(static_cast<std::size_t>(row)))
        return;
    FillRows();
    // Saving the last item ends the dialog as Save All does. After printing the last one it stays
    // open, since kPrintAll would make EditList print again.
    if (IsSaving() && m_copy.items.empty())
        CommitList(kSaveAll);
}

void CSaveListDlg::OnRemoveAll() {
    m_copy.items.DeleteAll();
    FillRows();
}

void CSaveListDlg::OnRemoveItem() {
    const int row = m_rows->GetSelectedRow();
    if (row < 0)
        return;
    m_copy.items.DeleteAt(static_cast<std::size_t>(row));
    FillRows();
}

int EditList(CPendingList& list, QWidget* parent) {
    const int result = CSaveListDlg(list, parent).DoModal();
    if (result == CSaveListDlg::kPrintAll)
        list.OutputAll();
    return result;
}

}  // namespace vexo
