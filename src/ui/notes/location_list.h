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

// Shows location entries, each as its volume's icon and its title. The first starts selected. A
// title that the list cuts off is shown whole in the row's tip, as well as by scrolling.
class CLocationList : public CPaintedList {
public:
    explicit CLocationList(const std::vector<std::string>& entries, QWidget* parent = nullptr);

    // Nullopt when no row is selected, or its entry is damaged.
    [[nodiscard]] std::optional<Location> GetSelectedLocation() const;

    // What the row shows: its title, with the icon of its volume when that is open.
    [[nodiscard]] ListItem GetItem(int row) const;

    // The title, whole, where the row does not show all of it; else empty.
    [[nodiscard]] QString GetTip(int row) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    struct LocationRow {
        std::string title;
        std::string text;
        std::optional<Location> location;
        int width = 0;
    };

    std::vector<LocationRow> m_rows;
};

}  // namespace vexo
