/*
 * Shows a window onto a long list whose texts are fetched by index when they come into view. Init
 * sets the bounds and must run again when the count or the usable items change. Keys, mouse,
 * scroll bar and type-ahead work out a top index and a selection and pass them to Show, which
 * limits the top, fetches the rows, updates the bar and reports a changed selection. Unusable
 * items are stepped over, and a selection lives no longer than its row is in view.
 */
#include "ui/widgets/virtual_list_box.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>

#include "core/base/errors.h"
#include "platform/ascii.h"
#include "platform/clock.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

constexpr std::chrono::milliseconds kTypeAheadDelay{500};
constexpr int kRowSpacing = 2;
constexpr int kTextMargin = 3;
constexpr int kPreferredWidth = 200;
constexpr int kPreferredRows = 8;

}  // namespace

CVirtualListBox::CVirtualListBox(QWidget* parent)
    : QAbstractScrollArea(parent), m_rowHeight(fontMetrics().height() + kRowSpacing) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &CVirtualListBox::OnScrollAction);
    // Reached when the user scrolls. Show blocks the bar's signals while it sets the value itself,
    // so the two don't call each other in turn.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        m_wantedTop = top;
        Show(top, m_selection);
    });
}

// Trims unusable items off both ends, so that m_first and m_last are usable. With no usable item
// at all m_first ends up above m_last, which is how FetchRows recognizes an empty list.
void CVirtualListBox::Init(int count) {
    m_count = std::max(count, 0);
    m_first = 0;
    while (m_first < m_count && !IsItemUsable(m_first))
        ++m_first;
    m_last = m_count - 1;
    while (m_last > m_first && !IsItemUsable(m_last))
        --m_last;
    // FetchRows reuses texts by index, so rows of the former list must go before anything is
    // shown.
    m_rows.clear();
    m_typeAhead.reset();
    // The top that puts the last item in the bottom row: with 100 usable items and 8 rows in view,
    // 7 steps back from 99 give 92.
    m_largestTop = Step(m_last, 1 - GetVisibleRows());
    ScrollTo(m_first, kNoSelection);
}

// Forgets the fetched texts, so that Show asks for them anew, with the same top and selection. The
// bounds are not worked out again.
void CVirtualListBox::Refill() {
    const int top = GetTopIndex();
    m_rows.clear();
    Show(top, m_selection);
}

void CVirtualListBox::SetRowHeight(int height) {
    m_rowHeight = std::max(height, 1);
    FitToHeight();
}

int CVirtualListBox::GetVisibleRows() const {
    // Counts whole rows, and at least one, so that a tiny viewport still has a page to work with.
    return std::max(viewport()->height() / m_rowHeight, 1);
}

std::string CVirtualListBox::GetSelectedText() const {
    const int row = GetSelectedRow();
    return row == kNoSelection ? std::string() : m_rows[row].text;
}

int CVirtualListBox::GetIndexAt(QPoint point) const {
    const int row = point.y() / m_rowHeight;
    const bool inside = viewport()->rect().contains(point) && row < std::ssize(m_rows);
    return inside ? m_rows[row].index : kNoSelection;
}

QRect CVirtualListBox::GetRowRect(int row) const {
    return {0, row * m_rowHeight, viewport()->width(), m_rowHeight};
}

// The row counts usable items down from the top. If it lies below the view, the list scrolls
// further than asked, yet m_wantedTop keeps the top that was asked for.
void CVirtualListBox::ScrollTo(int first, int row) {
    m_wantedTop = Settle(first);
    const int selection = row < 0 ? kNoSelection : Step(m_wantedTop, row);
    Show(GetTopShowing(selection, m_wantedTop), selection);
}

void CVirtualListBox::SelectIndex(int index) {
    const int selection = index < 0 ? kNoSelection : Settle(index);
    const int top = GetTopShowing(selection, GetTopIndex());
    // A hidden box may get another height before it is shown. FitToHeight starts from m_wantedTop,
    // so the top asked for is kept until then.
    if (isVisible())
        m_wantedTop = top;
    Show(top, selection);
}

void CVirtualListBox::SelectRow(int row) {
    SelectIndex(row >= 0 && row < std::ssize(m_rows) ? m_rows[row].index : kNoSelection);
}

bool CVirtualListBox::OnKeyDown(int key) {
    const bool selected = m_selection != kNoSelection;
    const int top = GetTopIndex();
    // One row less than the view, so that a row of the old page stays visible on the new one.
    const int page = std::max(GetVisibleRows() - 1, 1);
    switch (key) {
        case Qt::Key_Up: SelectIndex(selected ? Step(m_selection, -1) : top); break;
        case Qt::Key_Down: SelectIndex(selected ? Step(m_selection, 1) : top); break;
        case Qt::Key_PageUp: SelectIndex(Step(selected ? m_selection : top, -page)); break;
        case Qt::Key_PageDown:
            // With 8 rows, top 0 and no selection this selects item 14. It comes into view as the
            // bottom row, which makes 7 the new top: one page on.
            SelectIndex(selected ? Step(m_selection, page) : Step(top, 2 * page));
            break;
        case Qt::Key_Home: SelectIndex(0); break;
        // An index past the end is brought back to the last usable item, as 0 is to the first.
        case Qt::Key_End: SelectIndex(m_count); break;
        default: return false;
    }
    return true;
}

// Replaces a text that is still waiting and starts the delay afresh. Nothing moves until
// CheckTypeAhead finds the delay over or FinishTypeAhead is called.
void CVirtualListBox::StartTypeAhead(std::string_view text) {
    m_typeAhead = TypeAhead{std::string(text), GetClock().Now()};
}

void CVirtualListBox::CheckTypeAhead() {
    if (m_typeAhead && GetClock().Now() - m_typeAhead->time > kTypeAheadDelay)
        FinishTypeAhead();
}

void CVirtualListBox::FinishTypeAhead() {
    if (!m_typeAhead)
        return;
    const std::string text = std::move(m_typeAhead->text);
    // Cleared before scrolling, because handlers called from Show may start a new type-ahead,
    // which a later reset would wipe out.
    m_typeAhead.reset();
    const auto [first, row] = FindPrefix(text);
    ScrollTo(first, row);
}

// Binary search for the first item not less than the text, so the items must be sorted as
// CompareNoCase orders them. In Apple, Banana, Cherry, "b" gives {0, 1}: Banana selected with
// Apple above it, while "banana" gives {1, 0}, with Banana at the top. If all items are less, the
// last one is taken; an empty list gives {0, 0} without asking for a text.
ListPosition CVirtualListBox::FindPrefix(std::string_view text) {
    int low = 0;
    int high = m_count - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareNoCase(GetItemText(middle), text) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0 || EqualsNoCase(GetItemText(low), text))
        return {low, 0};
    return {low - 1, 1};
}

QSize CVirtualListBox::sizeHint() const {
    return {kPreferredWidth, kPreferredRows * m_rowHeight + 2 * frameWidth()};
}

void CVirtualListBox::DrawItem(QPainter& painter, const QRect& rect, int /*index*/,
                               std::string_view text, bool selected) {
    if (selected)
        painter.fillRect(rect, palette().highlight());
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect area = rect.adjusted(kTextMargin, 0, 0, 0);
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(GetPlainRowText(text), Qt::ElideRight, area.width()));
}

void CVirtualListBox::paintEvent(QPaintEvent* event) {
    if (IsFatalExitPending())
        return;
    QPainter painter(viewport());
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        const QRect rect = GetRowRect(row);
        if (!rect.intersects(event->rect()))
            continue;
        // Confines DrawItem to its row and undoes its pen and other settings before the next one.
        painter.save();
        painter.setClipRect(rect);
        const auto& [index, text] = m_rows[row];
        DrawItem(painter, rect, index, text, index == m_selection);
        painter.restore();
    }
}

void CVirtualListBox::resizeEvent(QResizeEvent* /*event*/) {
    FitToHeight();
}

void CVirtualListBox::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown(event->key()))
        return;
    const QString typed = event->text();
    // Enter is taken just when there is a selection and someone listens for it. Otherwise it falls
    // through to ignore(), and the parent, such as a dialog with a default button, can use it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_selection != kNoSelection &&
        isSignalConnected(QMetaMethod::fromSignal(&CVirtualListBox::Activated))) {
        emit Activated(m_selection);
    } else if (typed.size() == 1 && typed[0].isLetterOrNumber() &&
               !event->modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier)) {
        SelectByInitial(typed);
    } else {
        event->ignore();
    }
}

void CVirtualListBox::mousePressEvent(QMouseEvent* event) {
    const int index = GetIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index != kNoSelection)
        SelectIndex(index);
}

void CVirtualListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = GetIndexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index == kNoSelection)
        return;
    // Selecting first lets the receivers of Activated find the item already selected.
    SelectIndex(index);
    emit Activated(index);
}

// Moves by usable items, not counting those skipped, and stops at m_first or m_last. If 3 and 4
// are unusable, one step down from 2 gives 5.
int CVirtualListBox::Step(int index, int rows) {
    const int direction = rows < 0 ? -1 : 1;
    for (int left = std::abs(rows); left > 0 && (rows < 0 ? index > m_first : index < m_last);) {
        index += direction;
        if (IsItemUsable(index))
            --left;
    }
    return index;
}

// Gives the item itself if usable, else the next usable one: the step starts one before the index,
// so the index is the first to be tried. Testing m_last first makes an empty list return m_last.
int CVirtualListBox::Settle(int index) {
    if (index >= m_last)
        return m_last;
    return index <= m_first ? m_first : Step(index - 1, 1);
}

int CVirtualListBox::GetTopShowing(int index, int top) {
    // Moves the top no further than needed. With 8 rows and item 20, tops from 13 to 20 show it: 5
    // becomes 13, 25 becomes 20 and 15 stays.
    return index == kNoSelection ? top : std::clamp(top, Step(index, 1 - GetVisibleRows()), index);
}

int CVirtualListBox::FindRow(int index) const {
    const auto found = std::ranges::find(m_rows, index, &VisibleRow::index);
    return found == m_rows.end() ? kNoSelection : static_cast<int>(found - m_rows.begin());
}

void CVirtualListBox::FitToHeight() {
    if (IsFatalExitPending())
        return;
    m_largestTop = Step(m_last, 1 - GetVisibleRows());
    // Starts from the wanted top, not the present one: a box that grew and had to show earlier
    // items goes back to its old place when it shrinks again.
    Show(GetTopShowing(m_selection, m_wantedTop), m_selection);
}

// Every change of what is in view, or selected, ends here.
void CVirtualListBox::Show(int top, int selection) {
    // The limit keeps the last page full. Settling comes after it, since a dragged scroll bar can
    // stop on an unusable item.
    FetchRows(Settle(std::min(top, m_largestTop)));

    QScrollBar* bar = verticalScrollBar();
    const bool scrolls = m_largestTop > m_first;
    {
        // Without this, setRange and setValue would reach the valueChanged handler, which would
        // overwrite m_wantedTop and call Show again from within.
        const QSignalBlocker blocker(bar);
        bar->setRange(m_first, scrolls ? m_largestTop : m_first);
        bar->setPageStep(std::max(GetVisibleRows() - 1, 1));
        bar->setValue(GetTopIndex());
    }
    bar->setEnabled(scrolls);
    viewport()->update();

    // A selection that has been scrolled out of view is dropped, and this counts as a change.
    if (FindRow(selection) == kNoSelection)
        selection = kNoSelection;
    const bool changed = std::exchange(m_selection, selection) != selection;
    // The rows, bar and selection are all in place by now, so handlers may ask for them or call
    // back into the list.
    OnRowsShown();
    if (changed)
        emit SelectionChanged();
}

void CVirtualListBox::FetchRows(int top) {
    std::vector<VisibleRow> rows;
    for (int index = top; m_first <= m_last; index = Step(index, 1)) {
        const int known = FindRow(index);
        // Texts already in view are copied from the old rows, so scrolling by one row fetches one
        // text. That is why m_rows is replaced after the loop.
        rows.push_back({index, known == kNoSelection ? GetItemText(index) : m_rows[known].text});
        // At m_last Step would return the same index again, and the last item would fill the rest
        // of the view.
        if (index >= m_last || std::ssize(rows) == GetVisibleRows())
            break;
    }
    m_rows = std::move(rows);
}

// The arrows, the trough and the wheel move by rows, however many unusable items lie between them.
void CVirtualListBox::OnScrollAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    // The slider has moved but the value has not, so the difference is the distance asked for.
    const int rows = bar->sliderPosition() - bar->value();
    // Dragging, jumps to either end and moves of more than a page go to the position itself.
    const bool jump = bar->isSliderDown() || action == QScrollBar::SliderToMinimum ||
                      action == QScrollBar::SliderToMaximum || std::abs(rows) > bar->pageStep();
    if (!jump)
        bar->setSliderPosition(Step(GetTopIndex(), rows));
}

// Goes round the rows in view, starting below the selection.
void CVirtualListBox::SelectByInitial(const QString& initial) {
    const int count = static_cast<int>(m_rows.size());
    // With 5 rows and row 3 selected the order is 4, 0, 1, 2, 3, so typing a letter again moves on
    // to the next match. With no rows the loop does not run, which also avoids a remainder by
    // zero.
    for (int distance = 1; distance <= count; ++distance) {
        const int row = (GetSelectedRow() + distance) % count;
        if (GetPlainRowText(m_rows[row].text).startsWith(initial, Qt::CaseInsensitive)) {
            SelectRow(row);
            return;
        }
    }
}

}  // namespace vexo
