#pragma once

#include <functional>

#include <QListWidget>

namespace vexo {

// A list of rows of one height that its owner paints, for the dialogs. The owner keeps what the
// rows stand for, so the copy keys copy nothing from here.
class CPaintedList : public QListWidget {
    Q_OBJECT

public:
    using RowPainter = std::function<void(QPainter&, const QRect&, int row, bool selected)>;

    CPaintedList(int rowHeight, RowPainter paintRow, QWidget* parent = nullptr);

    // Adds or removes rows at the end, and repaints all.
    void SetRowCount(int rows);
    // Rows wider than the list bring up a horizontal scroll bar.
    void SetRowWidth(int width);

    // -1 stands for none. SelectRow scrolls the row into view.
    [[nodiscard]] int GetSelectedRow() const;
    void SelectRow(int row);

signals:
    // Enter is left to the dialog.
    void DoubleClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class CDelegate;

    QSize m_rowSize;
    RowPainter m_paintRow;
};

}  // namespace vexo
