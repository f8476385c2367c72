// The rows of the program's lists, in the body text's style: black on white, or white on navy when
// selected. Both painters fill the row and show the visible part of its text (see row_text.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QRect>

#include "core/text/styled_run.h"
#include "ui/toolkit/icons.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {

[[nodiscard]] constexpr TextColors GetRowColors(bool selected) {
    return selected ? TextColors{kWhite, kNavy} : TextColors{kBlack, kWhite};
}

// Of a row with one line of text.
[[nodiscard]] int GetRowHeight();

[[nodiscard]] int MeasureRowText(std::string_view text);

// One line of a row, filled with its background, for painters to put things on. Positions count
// from its left edge.
class CRow {
public:
    CRow(QPainter& painter, const QRect& rect, bool selected);

    void PutText(int x, std::string_view text, int columns = kAllColumns);
    // Shortened by FitTitle to the room that is left.
    void PutTitle(int x, std::string title);
    void PutIcon(int x, Icon icon);
    void PutLine(const Rect& line);

private:
    QPainter& m_painter;
    CQtCanvas m_canvas;
    Rect m_rect;
    TextColors m_colors;
};

struct TreeItem {
    std::string_view title;
    Icon icon = Icon::None;
    int indent = 0;          // of the icon, in pixels
    Icon mark = Icon::None;  // stands left of the connector lines
    bool lineAbove = false;
    bool lineBelow = false;
};

// A title that is too long is shortened by FitTitle.
void DrawTreeItem(QPainter& painter, const QRect& rect, const TreeItem& item, bool selected);

// Drops words from the end, putting "..." in their place, until the title is no wider than `width`.
// Nothing is left of a title whose first word is too wide.
[[nodiscard]] std::string FitTitle(Canvas& canvas, std::string title, int width);

// Puts "..." in place of as many of the last characters as leave the plain text, drawn in `style`,
// no wider than `width`; for a cell that holds one value, such as a name, whole or cut anywhere.
[[nodiscard]] std::string FitCellText(Canvas& canvas, StyleWord style, std::string text, int width);

struct ListItem {
    std::string_view text;  // leading blanks indent the whole row
    Icon icon = Icon::None;
    // Styled text whose first character goes before the icon. An empty one keeps that space free.
    std::optional<std::string_view> marker;
};

void DrawListItem(QPainter& painter, const QRect& rect, const ListItem& item, bool selected);

// The width that shows the whole item.
[[nodiscard]] int MeasureListItem(const ListItem& item);

}  // namespace vexo
