#include "ui/search/summary_list.h"

#include <algorithm>
#include <utility>

#include "core/search/statement_editing.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr int kMinCountWidth = 43;
constexpr int kGap = 10;

}  // namespace

CSummaryList::CSummaryList(QWidget* parent)
    : CPaintedList(
          GetRowHeight(),
          [this](QPainter& painter, const QRect& rect, int row, bool /*selected*/) {
              DrawRow(painter, rect, row);
          },
          parent) {}

void CSummaryList::SetRows(std::vector<std::string> rows) {
    m_rows = std::move(rows);
    m_countWidth = kMinCountWidth;
    for (const std::string& row : m_rows)
        m_countWidth = std::max(m_countWidth, MeasureRowText(ParseSummaryRow(row).count));
    SetRowCount(static_cast<int>(m_rows.size()));
}

void CSummaryList::DrawRow(QPainter& painter, const QRect& rect, int row) const {
    const auto [count, text, isLastWord] = ParseSummaryRow(m_rows[row]);
    CRow line(painter, rect, false);
    line.PutText(m_countWidth - MeasureRowText(count), count);
    line.PutText(m_countWidth + kGap, text);
    if (isLastWord)
        line.PutLine({0, rect.height() - 1, rect.width(), rect.height()});
}

}  // namespace vexo
