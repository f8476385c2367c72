#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/notes/location_entry.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"

namespace vexo {

// The History and Bookmarks dialogs share these ids; the second is also their result for Go to.
constexpr int kLocationList = 120;
constexpr int kGoTo = 113;

// Shows location entries, each as its volume's icon and its title. The first starts selected.
class CLocationList : public CPaintedList {
public:
    explicit CLocationList(const std::vector<std::string>& entries, QWidget* parent = nullptr);

    // Nullopt when no row is selected, or its entry is damaged.
    [[nodiscard]] std::optional<Location> GetSelectedLocation() const;

    // What the row shows: its title, with the icon of its volume when that is open.
    [[nodiscard]] ListItem GetItem(int row) const;

private:
    struct LocationRow {
        std::string text;
        std::optional<Location> location;
    };

    std::vector<LocationRow> m_rows;
};

}  // namespace vexo
