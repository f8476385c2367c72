// The view's two lists, which together draw one tree: the path, and under it the current level.
#pragma once

#include <map>
#include <vector>

#include "core/browse/browser.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/virtual_list_box.h"

namespace vexo {

class CPathListBox : public CPaintedList {
public:
    CPathListBox(const CBrowser& browser, QWidget* parent);

    void Refill();
    // As high as its rows, if the view has the room.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    void DrawRow(QPainter& painter, const QRect& rect, int row, bool selected) const;

    const CBrowser& m_browser;
    std::vector<BrowserRow> m_rows;
};

class CTitleListBox : public CVirtualListBox {
    Q_OBJECT

public:
    CTitleListBox(const CBrowser& browser, QWidget* parent);

    // Starts on the browser's level.
    void ShowLevel(int firstRow, int selectedRow);
    // For a point of the viewport; empty where there is none.
    [[nodiscard]] QString GetHint(QPoint point) const;
    // Puts that hint in the status bar.
    void ShowHint(QPoint point);

signals:
    // By the right button or the menu key; the entry has been selected.
    void PopupRequested(int index, QPoint screenPoint);

protected:
    std::string GetItemText(int index) override;
    void DrawItem(QPainter& painter, const QRect& rect, int index, std::string_view text,
                  bool selected) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void OnRowsShown() override;

private:
    const CBrowser& m_browser;
    // The rows fetched so far, without their titles.
    std::map<int, BrowserRow> m_fetched;
    int m_depth = 0;
    bool m_bListHasDocuments = false;
};

}  // namespace vexo
