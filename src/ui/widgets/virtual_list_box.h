#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>

namespace vexo {

// An index or a row that names nothing.
constexpr int kNoSelection = -1;

// Where a search of a sorted list leads: the item for the top, and the row to select.
struct ListPosition {
    int first = 0;
    int row = 0;
};

// A list that is too long to load: it holds the rows in view and asks its subclass for others as
// they come into view. An index counts the items of the whole list, a row those in view. The
// selection is always in view; scrolling it away drops it.
class CVirtualListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CVirtualListBox(QWidget* parent = nullptr);

    // Starts a list of `count` items, at its top and with nothing selected.
    void Init(int count);
    void ResetContent() { Init(0); }
    // Fetches the rows in view again.
    void Refill();

    // At first the height of the control's font, with a little space.
    void SetRowHeight(int height);

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] int GetTopIndex() const { return m_rows.empty() ? 0 : m_rows.front().index; }
    // The whole rows that fit; at least 1.
    [[nodiscard]] int GetVisibleRows() const;

    [[nodiscard]] int GetSelectedIndex() const { return m_selection; }
    [[nodiscard]] int GetSelectedRow() const { return FindRow(m_selection); }
    // As GetItemText gave it; empty without a selection.
    [[nodiscard]] std::string GetSelectedText() const;

    // In the coordinates of viewport(), like the positions of mouse and context-menu events.
    [[nodiscard]] int GetIndexAt(QPoint point) const;
    [[nodiscard]] QRect GetRowRect(int row) const;

    // Selects the item `row` rows below item `first`, or none for kNoSelection, and puts `first` at
    // the top as far as the list's end and the selection allow. Both are held to the list.
    void ScrollTo(int first, int row);
    // Scrolls no further than it takes. kNoSelection deselects, here and in SelectRow.
    void SelectIndex(int index);
    void SelectRow(int row);

    // Handles Up, Down, Page Up, Page Down, Home and End; false for any other key.
    bool OnKeyDown(int key);

    // The owner's timer calls CheckTypeAhead, which goes to the text once the user has stopped
    // typing for half a second.
    void StartTypeAhead(std::string_view text);
    void CheckTypeAhead();
    // Goes to the waiting text now, or not at all.
    void FinishTypeAhead();
    void CancelTypeAhead() { m_typeAhead.reset(); }
    [[nodiscard]] bool IsTypeAheadPending() const { return m_typeAhead.has_value(); }

    // The first item that does not sort before `text`, ignoring case, or else the last. Unless it
    // matches exactly, the item before it is shown too.
    [[nodiscard]] ListPosition FindPrefix(std::string_view text);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    // By the user or by a call.
    void SelectionChanged();
    // By a double click or Enter. While nothing is connected, Enter is left to the dialog.
    void Activated(int index);

protected:
    // Never called from a paint, nor for an index outside the list.
    virtual std::string GetItemText(int index) = 0;

    // Items that are not usable are left out of the list, but keep their indexes.
    virtual bool IsItemUsable(int /*index*/) { return true; }

    // The default shows the text up to its first TAB or bar, in the control's font.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, std::string_view text,
                          bool selected);

    // After every change of the rows in view or of the selection.
    virtual void OnRowsShown() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct VisibleRow {
        int index;
        std::string text;
    };

    struct TypeAhead {
        std::string text;
        std::chrono::milliseconds time;
    };

    // The usable item `rows` rows from `index`, or the one at that end of the list.
    int Step(int index, int rows);
    // The first usable item from `index` on, or else the last one.
    int Settle(int index);
    // The top index nearest to `top` that has `index` in view.
    int GetTopShowing(int index, int top);
    [[nodiscard]] int FindRow(int index) const;

    void FitToHeight();
    void Show(int top, int selection);
    void FetchRows(int top);
    void OnScrollAction(int action);
    void SelectByInitial(const QString& initial);

    int m_count = 0;
    // The usable items lie from m_first to m_last; there are none when m_last is the smaller.
    int m_first = 0;
    int m_last = -1;
    int m_largestTop = 0;
    // Outlasts a size that cannot show it, such as the one before the first layout.
    int m_wantedTop = 0;
    int m_selection = kNoSelection;
    int m_rowHeight;
    std::vector<VisibleRow> m_rows;
    std::optional<TypeAhead> m_typeAhead;
};

}  // namespace vexo
