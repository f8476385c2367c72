/*
 * Turns each stored entry into a row once, in the constructor, and answers painting, tips and the
 * selected location from m_rows afterwards. A row number of the list is an index into m_rows, so
 * both must have the same count. Only the icon is looked up again each time a row is drawn.
 */
#include "ui/notes/location_list.h"

#include <algorithm>

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "core/base/text_codes.h"
#include "core/volume/catalog.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

constexpr int kListWidth = 480;
constexpr int kVisibleRows = 12;

}  // namespace

CLocationList::CLocationList(const std::vector<std::string>& entries, QWidget* parent)
    : CPaintedList(
          GetRowHeight(),
          [this](QPainter& painter, const QRect& rect, int row, bool selected) {
              DrawListItem(painter, rect, GetItem(row), selected);
          },
          parent) {
    int width = 0;
    for (const std::string& entry : entries) {
        std::string title(GetEntryTitle(entry));
        // Done before quoting, so that the drawn text and the tip both show blanks for tabs.
        std::ranges::replace(title, '\t', ' ');
        std::string text = QuotePlainText(title);
        const int rowWidth = MeasureListItem({text});
        // The widest row sets the scrolling width: rows of 300 and 620 give 620.
        width = std::max(width, rowWidth);
        m_rows.push_back({std::move(title), std::move(text), ParseLocationEntry(entry), rowWidth});
    }
    setMinimumSize(kListWidth, kVisibleRows * GetRowHeight() + 2 * frameWidth());
    SetRowWidth(width);
    SetRowCount(static_cast<int>(m_rows.size()));
    SelectRow(0);
}

std::optional<Location> CLocationList::GetSelectedLocation() const {
    const int row = GetSelectedRow();
    return row < 0 ? std::nullopt : m_rows[row].location;
}

QString CLocationList::GetTip(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    // In a viewport of 480, a row of 500 is cut and one of 480 is not. Once the list is scrolled
    // sideways, each row counts as cut, since its start is hidden.
    const bool cut = horizontalScrollBar()->value() > 0 || m_rows[row].width > viewport()->width();
    return cut ? ToQString(m_rows[row].title) : QString();
}

bool CLocationList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return CPaintedList::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Below the last row indexAt gives row -1, for which GetTip returns an empty string and the
    // old tip is hidden.
    const QString tip = GetTip(indexAt(help->pos()).row());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

ListItem CLocationList::GetItem(int row) const {
    const auto& [title, text, location, width] = m_rows[row];
    // A row without an icon leads to a volume that is not open.
    const bool open = location && FindVolume(location->volume);
    return {text, open ? GetVolumeIcon(location->volume) : Icon::None};
}

}  // namespace vexo
