#pragma once

#include <string>
#include <vector>

#include "ui/widgets/painted_list.h"

namespace vexo {

// How often each word of a statement occurs and, under a line, how many documents were found.
class CSummaryList : public CPaintedList {
public:
    explicit CSummaryList(QWidget* parent);

    // As RunStatement gives them.
    void SetRows(std::vector<std::string> rows);
    [[nodiscard]] const std::vector<std::string>& GetRows() const { return m_rows; }

private:
    void DrawRow(QPainter& painter, const QRect& rect, int row) const;

    std::vector<std::string> m_rows;
    int m_countWidth = 0;
};

}  // namespace vexo
