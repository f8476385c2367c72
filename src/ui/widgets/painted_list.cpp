/*
 * Keeps a list widget of empty items, one for each of the owner's rows, and lets a delegate hand
 * the painting to the owner's callback. The items hold no data: they give Qt something to scroll,
 * select and lay out. Size hints come from m_rowSize, which the list and its delegate share.
 */
#include "ui/widgets/painted_list.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QPainter>

#include "core/base/errors.h"

namespace vexo {

class CPaintedList::CDelegate : public QAbstractItemDelegate {
public:
    explicit CDelegate(CPaintedList& list) : QAbstractItemDelegate(&list), m_list(list) {}

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const override {
        return m_list.m_rowSize;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (IsFatalExitPending())
            return;
        // Whatever pen, font or clip the callback leaves behind is undone here, so it can't spill
        // into the next row.
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        m_list.m_paintRow(*painter, option.rect, index.row(),
                          option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }

private:
    CPaintedList& m_list;
};

CPaintedList::CPaintedList(int rowHeight, RowPainter paintRow, QWidget* parent)
    : QListWidget(parent), m_rowSize(1, rowHeight), m_paintRow(std::move(paintRow)) {
    setItemDelegate(new CDelegate(*this));
    setUniformItemSizes(true);
    setHorizontalScrollMode(ScrollPerPixel);
    connect(this, &QListWidget::doubleClicked, this,
            [this](const QModelIndex& index) { emit DoubleClicked(index.row()); });
}

void CPaintedList::SetRowCount(int rows) {
    // This has to come before the removal, or Qt would move the current row to a neighbour and a
    // row nobody chose could end up selected.
    if (GetSelectedRow() >= rows)
        SelectRow(-1);
    // Going from 5 rows to 3 removes rows 3 and 4; going from 3 to 5 adds two empty items. An
    // equal count adds an empty list, which changes nothing.
    if (rows < count())
        model()->removeRows(rows, count() - rows);
    else
        addItems(QStringList(rows - count(), QString()));
    viewport()->update();
}

void CPaintedList::SetRowWidth(int width) {
    m_rowSize.setWidth(std::max(width, 1));
    // The view keeps its laid-out sizes, so a new width counts after a new layout.
    doItemsLayout();
}

// The item view would put the current row's text on the clipboard, and these rows have none: what
// the user had copied elsewhere would be lost. The key goes on to the window, whose Copy command
// may want it.
void CPaintedList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        event->ignore();
    else
        QListWidget::keyPressEvent(event);
}

int CPaintedList::GetSelectedRow() const {
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.front().row();
}

void CPaintedList::SelectRow(int row) {
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

}  // namespace vexo
