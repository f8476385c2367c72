/*
 * Lets the user mark volumes on a private copy of their search selection. The constructor reads
 * names and marks from the catalogue, the list draws its rows from them, and toggling changes only
 * the marks. OnClose alone writes them back to the volumes, so leaving by Cancel changes nothing.
 */
#include "ui/search/database_select_dialog.h"

#include <algorithm>
#include <functional>

#include "core/volume/catalog.h"
#include "platform/prompter.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr int kListWidth = 440;
constexpr int kListRows = 9;

// The radical sign of the Symbol face.
constexpr std::string_view kTick = "\x1C\x13\xD6\x1C\x13";

}  // namespace

CDatabaseSelectDlg::CDatabaseSelectDlg(QWidget* parent)
    : CDialog("Database Select", parent),
      m_list(Add<CPaintedList>(kList, GetRowHeight(),
                               std::bind_front(&CDatabaseSelectDlg::OnDrawItem, this))) {
    // A row number serves as index into m_names, m_marks and the catalogue alike, so the three
    // must keep the same order and length while the dialog is open.
    for (const auto& volume : GetVolumes()) {
        m_names.push_back(volume->GetName());
        m_marks.push_back(volume->IsSearchSelected());
    }
    m_list->SetRowCount(static_cast<int>(m_marks.size()));
    // No row is chosen on opening, not even in secret: the first Down chooses the first row.
    m_list->setCurrentIndex({});
    m_list->setMinimumSize(kListWidth, kListRows * GetRowHeight());
    connect(m_list, &CPaintedList::DoubleClicked, this, &CDatabaseSelectDlg::OnToggle);

    setLayout(Column(
        {AddLabel("Se&lect/Deselect Databases:", m_list), m_list,
         Row({AddButton(kClose, "&Close", [this] { OnClose(); }), AddCancelButton(),
              AddButton(kSelectAll, "&Select all", [this] { MarkAll(true); }),
              AddButton(kDeselectAll, "&Deselect all", [this] { MarkAll(false); }), kStretch})}));
    UseNoDefaultButton();
}

void CDatabaseSelectDlg::OnOK() {
    // Enter counts only while the list has the focus, and the row is -1 until one has been chosen.
    if (focusWidget() == m_list && m_list->GetSelectedRow() >= 0)
        OnToggle(m_list->GetSelectedRow());
}

void CDatabaseSelectDlg::OnDrawItem(QPainter& painter, const QRect& rect, int row,
                                    bool selected) const {
    const Icon icon = GetVolumeIcon(GetVolumes()[row]->GetNumber());
    DrawListItem(painter, rect, {m_names[row], icon, m_marks[row] ? kTick : ""}, selected);
}

// Takes the row unchecked, so callers must pass a valid one. The list knows nothing of the marks
// and has to be told to repaint.
void CDatabaseSelectDlg::OnToggle(int row) {
    m_marks[row].flip();
    m_list->viewport()->update();
}

void CDatabaseSelectDlg::MarkAll(bool marked) {
    m_marks.assign(m_marks.size(), marked);
    m_list->viewport()->update();
}

void CDatabaseSelectDlg::OnClose() {
    // Checked before any volume is touched: a refused choice leaves the old selection whole and
    // the dialog open.
    if (std::ranges::count(m_marks, true) == 0) {
        GetPrompter().Tell("At least one volume must be selected.");
        return;
    }
    // Unmarked volumes are deselected explicitly, since they may have been selected before. Marks
    // of yes, no, yes select volumes 0 and 2 and deselect volume 1.
    for (std::size_t row = 0; row < m_marks.size(); ++row) {
        if (m_marks[row])
            GetVolumes()[row]->Select();
        else
            GetVolumes()[row]->Deselect();
    }
    EndDialog(IDOK);
}

}  // namespace vexo
