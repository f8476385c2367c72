/*
 * Shows either summary rows, each with a count and a text, or a message broken into lines. Whether
 * m_lines is empty decides which of the two DrawRow paints, so SetRows clears the message and
 * SetMessage clears the rows. Each path sets the row count to the size of the vector that is
 * painted from. A resize breaks the message again, while rows need no new layout.
 */
#include "ui/search/summary_list.h"

#include <algorithm>
#include <utility>

#include <QScrollBar>

#include "core/search/statement_editing.h"
#include "platform/ascii.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr int kMinCountWidth = 43;
constexpr int kGap = 10;
constexpr int kMessageMargin = 4;

// Breaks at blanks; a word wider than a line has one to itself.
std::vector<std::string> BreakIntoLines(std::string_view text, int width) {
    std::vector<std::string> lines;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.empty())
            continue;
        // The blank that joins the words is measured too. The first word starts a line unmeasured,
        // and empty words from repeated blanks are dropped, so "a  b" becomes "a b".
        if (!lines.empty() && MeasureRowText(lines.back() + ' ' + std::string(word)) <= width)
            lines.back().append(" ").append(word);
        else
            lines.emplace_back(word);
    }
    return lines;
}

}  // namespace

CSummaryList::CSummaryList(QWidget* parent)
    : CPaintedList(
          GetRowHeight(),
          [this](QPainter& painter, const QRect& rect, int row, bool /*selected*/) {
              DrawRow(painter, rect, row);
          },
          parent) {}

void CSummaryList::SetRows(std::vector<std::string> rows) {
    m_message.clear();
    m_lines.clear();
    m_rows = std::move(rows);
    // Starts again from the minimum, so that a wide count among earlier rows does not keep the
    // column wide.
    m_countWidth = kMinCountWidth;
    for (const std::string& row : m_rows)
        m_countWidth = std::max(m_countWidth, MeasureRowText(ParseSummaryRow(row).count));
    SetRowCount(static_cast<int>(m_rows.size()));
}

void CSummaryList::SetMessage(std::string message) {
    // Must come before the message is stored, because SetRows clears m_message.
    SetRows({});
    m_message = std::move(message);
    BreakMessage();
}

int CSummaryList::GetLineWidth() const {
    // The room of a scroll bar is kept free, so that one coming does not break the lines anew.
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() -
           2 * kMessageMargin;
}

void CSummaryList::resizeEvent(QResizeEvent* event) {
    CPaintedList::resizeEvent(event);
    // Without this test, BreakMessage would set the row count to 0 while summary rows are shown.
    if (!m_message.empty())
        BreakMessage();
}

void CSummaryList::BreakMessage() {
    m_lines = BreakIntoLines(m_message, GetLineWidth());
    SetRowCount(static_cast<int>(m_lines.size()));
}

void CSummaryList::DrawRow(QPainter& painter, const QRect& rect, int row) const {
    CRow line(painter, rect, false);
    if (!m_lines.empty()) {
        line.PutText(kMessageMargin, m_lines[row]);
        return;
    }
    const auto [count, text, isLastWord] = ParseSummaryRow(m_rows[row]);
    // Aligns the counts at the right: in a column of 43, a count 14 wide starts at 29, and the
    // text follows at 53.
    line.PutText(m_countWidth - MeasureRowText(count), count);
    line.PutText(m_countWidth + kGap, text);
    if (isLastWord)
        line.PutLine({0, rect.height() - 1, rect.width(), rect.height()});
}

}  // namespace vexo
