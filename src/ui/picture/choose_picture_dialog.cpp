/*
 * Draws its rows straight from the caller's `figures` and returns the choice as an index into it,
 * so the entries must keep their order until that index has been used.
 */
#include "ui/picture/choose_picture_dialog.h"

#include <algorithm>

#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr int kListWidth = 480;
constexpr int kListRows = 10;

}  // namespace

CChoosePictureDlg::CChoosePictureDlg(const CSaveList& figures, QWidget* parent)
    : CDialog("Choose Picture or Table", parent) {
    m_listBox = Add<CPaintedList>(
        kList, GetRowHeight(),
        [&figures](QPainter& painter, const QRect& rect, int row, bool selected) {
            DrawListItem(painter, rect, {figures[row].title, Icon::Document}, selected);
        });
    int width = 0;
    // The longest title sets the scrolling width: 200 and 530 give 530.
    for (const CSaveListItem& figure : figures)
        width = std::max(width, MeasureListItem({figure.title}));
    m_listBox->SetRowWidth(width);
    m_listBox->SetRowCount(static_cast<int>(figures.size()));
    m_listBox->SelectRow(0);
    m_listBox->setMinimumSize(kListWidth, kListRows * GetRowHeight());
    connect(m_listBox, &CPaintedList::DoubleClicked, this, &QDialog::accept);

    setLayout(Column({m_listBox, Row({AddOkButton("&Go To"), AddCancelButton(), kStretch})}));
}

std::size_t CChoosePictureDlg::GetChosen() const {
    // currentRow is -1 in a list without rows, which the unsigned result cannot express; hence
    // `figures` must not be empty.
    return m_listBox->currentRow();
}

}  // namespace vexo
