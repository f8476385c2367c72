#include "ui/notes/location_list.h"

#include <algorithm>

#include "core/base/text_codes.h"
#include "core/volume/catalog.h"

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
        std::string text = QuotePlainText(GetEntryTitle(entry));
        std::ranges::replace(text, '\t', ' ');
        width = std::max(width, MeasureListItem({text}));
        m_rows.push_back({std::move(text), ParseLocationEntry(entry)});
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

ListItem CLocationList::GetItem(int row) const {
    const auto& [text, location] = m_rows[row];
    // A row without an icon leads to a volume that is not open.
    const bool open = location && FindVolume(location->volume);
    return {text, open ? GetVolumeIcon(location->volume) : Icon::None};
}

}  // namespace vexo
