#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/search/search_state.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

class CPaintedList;

// Lists the hits of a search, best first. It ends with IDOK when the user has made one of them the
// current hit, for the caller to open. The titles that it fetches stay in the set.
class CSearchResultsDlg : public CDialog {
public:
    static constexpr int kList = 102;
    static constexpr int kGoTo = 113;
    static constexpr int kPrintTitles = 114;
    static constexpr int kGetNext = 166;
    static constexpr int kCount = 204;
    static constexpr int kStatement = 205;
    static constexpr int kGetAll = 215;

    // Takes document text.
    using PrintText = std::function<void(std::string)>;

    // Fetches the first titles, at least up to the current hit. `set` must outlive the dialog.
    CSearchResultsDlg(CSearchResultSet& set, std::string_view statement, PrintText printText,
                      QWidget* parent);

protected:
    // Go To.
    void OnOK() override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls(std::string_view statement);
    void OnDrawItem(QPainter& painter, const QRect& rect, int row, bool selected) const;
    // Until `end` are there, or all, or the user stops it.
    void FetchTitles(std::size_t end);
    void UpdateControls();

    CSearchResultSet& m_set;
    PrintText m_printText;
    CPaintedList* m_lstHits = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_btnGetNext = nullptr;
    QPushButton* m_btnGetAll = nullptr;
    QPushButton* m_btnGoTo = nullptr;
    QPushButton* m_btnPrint = nullptr;
};

}  // namespace vexo
