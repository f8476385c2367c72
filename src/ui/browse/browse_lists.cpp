#include "ui/browse/browse_lists.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "ui/toolkit/status_hint.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

// The hierarchy's rows leave a little more room around their icons than other lists do.
constexpr int kTreeRowPadding = 2;

int GetTreeRowHeight() {
    return GetRowHeight() + kTreeRowPadding;
}

int GetIndent(int depth) {
    return depth * 15 + 5;
}

Icon GetRowIcon(const BrowserRow& row) {
    switch (row.kind) {
        case RowKind::Heading: return Icon::Heading;
        case RowKind::MarkedHeading: return Icon::MarkedHeading;
        case RowKind::Document: return Icon::Document;
        case RowKind::Volume: return GetVolumeIcon(row.volume);
        case RowKind::Other: break;
    }
    return Icon::None;
}

TreeItem ToTreeItem(const BrowserRow& row, int depth) {
    return {.title = row.title,
            .icon = GetRowIcon(row),
            .indent = GetIndent(depth),
            .mark = row.hasNote ? Icon::NoteMark : Icon::None,
            .lineAbove = depth > 0};
}

}  // namespace

CPathListBox::CPathListBox(const CBrowser& browser, QWidget* parent)
    : CPaintedList(GetTreeRowHeight(), std::bind_front(&CPathListBox::DrawRow, this), parent),
      m_browser(browser) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void CPathListBox::Refill() {
    m_rows.clear();
    for (int row = 0; row < m_browser.GetPathLength(); ++row)
        m_rows.push_back(m_browser.GetPathRow(row));
    SetRowCount(m_browser.GetPathLength());
    updateGeometry();
}

QSize CPathListBox::sizeHint() const {
    const int rows =
        std::clamp(parentWidget()->height() / 2 / GetTreeRowHeight(), 1, std::max(count(), 1));
    return {0, rows * GetTreeRowHeight() + 2 * frameWidth()};
}

QSize CPathListBox::minimumSizeHint() const {
    return {0, GetTreeRowHeight() + 2 * frameWidth()};
}

void CPathListBox::DrawRow(QPainter& painter, const QRect& rect, int row, bool selected) const {
    DrawTreeItem(painter, rect, ToTreeItem(m_rows.at(row), row), selected);
}

CTitleListBox::CTitleListBox(const CBrowser& browser, QWidget* parent)
    : CVirtualListBox(parent), m_browser(browser) {
    SetRowHeight(GetTreeRowHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    viewport()->setMouseTracking(true);
}

void CTitleListBox::ShowLevel(int firstRow, int selectedRow) {
    m_fetched.clear();
    m_depth = m_browser.GetPathLength();
    m_bListHasDocuments = false;
    Init(m_browser.GetEntryCount());
    ScrollTo(firstRow, selectedRow);
}

std::string CTitleListBox::GetItemText(int index) {
    // A resize can come between the browser's move and ShowLevel.
    if (index >= m_browser.GetEntryCount())
        return {};
    BrowserRow& row = m_fetched[index] = m_browser.GetEntryRow(index);
    m_bListHasDocuments |= row.kind == RowKind::Document;
    return std::exchange(row.title, {});
}

void CTitleListBox::DrawItem(QPainter& painter, const QRect& rect, int index, std::string_view text,
                             bool selected) {
    TreeItem item = ToTreeItem(m_fetched[index], m_depth);
    item.title = text;
    item.lineBelow = index < GetCount() - 1;
    DrawTreeItem(painter, rect, item, selected);
}

QString CTitleListBox::GetHint(QPoint point) const {
    const int index = GetIndexAt(point);
    const bool drills =
        index != kNoSelection && !m_bListHasDocuments && m_browser.GetPopupSource(index);
    return drills ? "Click the right mouse button for subheadings" : "";
}

void CTitleListBox::ShowHint(QPoint point) {
    ShowStatusHint(*this, GetHint(point));
}

// Leaving the list takes its hint away; the control that the cursor goes to then gives its own.
// A menu opened by its key leaves the cursor where it was, and the desktop tells the list that the
// cursor has left only once the menu has shown the prompt of its first item: that prompt stays.
bool CTitleListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        ShowHint(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Leave && !QApplication::activePopupWidget()) {
        ShowStatusHint(*this, {});
    }
    return CVirtualListBox::viewportEvent(event);
}

// Rows that are replaced or scrolled under a cursor that stands still take their hint with them.
void CTitleListBox::OnRowsShown() {
    if (viewport()->underMouse())
        ShowHint(viewport()->mapFromGlobal(QCursor::pos()));
}

void CTitleListBox::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const int index = byMouse ? GetIndexAt(event->pos()) : GetSelectedIndex();
    if (index == kNoSelection)
        return;
    SelectIndex(index);
    const QPoint inRow = GetRowRect(GetSelectedRow()).center();
    emit PopupRequested(index, byMouse ? event->globalPos() : viewport()->mapToGlobal(inRow));
}

}  // namespace vexo
