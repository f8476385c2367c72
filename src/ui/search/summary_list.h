#pragma once

#include <string>
#include <vector>

#include "ui/widgets/painted_list.h"

namespace vexo {

// How often each word of a statement occurs and, under a line, how many documents were found; or,
// for a statement that was not run, why not.
class CSummaryList : public CPaintedList {
public:
    explicit CSummaryList(QWidget* parent);

    // As RunStatement gives them. They take the place of a message.
    void SetRows(std::vector<std::string> rows);
    [[nodiscard]] const std::vector<std::string>& GetRows() const { return m_rows; }

    // Shows a sentence in place of the rows, broken into lines as wide as the list.
    void SetMessage(std::string message);
    [[nodiscard]] const std::string& GetMessage() const { return m_message; }
    [[nodiscard]] const std::vector<std::string>& GetMessageLines() const { return m_lines; }
    // Of the longest line that the list shows whole.
    [[nodiscard]] int GetLineWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawRow(QPainter& painter, const QRect& rect, int row) const;
    void BreakMessage();

    std::vector<std::string> m_rows;
    int m_countWidth = 0;
    std::string m_message;
    std::vector<std::string> m_lines;
};

}  // namespace vexo
