#pragma once

#include <chrono>
#include <optional>

#include <QTimer>

#include "core/search/search_index.h"
#include "core/search/search_parameters.h"
#include "core/search/search_query.h"
#include "ui/search/search_results_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vexo {

class CIndexWordListBox;
class CSummaryList;

// Runs a statement whenever the user pauses in writing it, on a copy of the search state. It ends
// with kViewResults when the user has chosen a hit, with kClose, or with IDCANCEL; after the first
// two the caller takes the copy over.
class CSearchDlg : public CDialog {
public:
    static constexpr int kStatement = 104;
    static constexpr int kSummary = 105;
    static constexpr int kWordList = 110;
    static constexpr int kViewResults = 112;
    static constexpr int kClear = 113;
    static constexpr int kClose = 148;
    static constexpr int kDatabaseSelect = 166;
    static constexpr int kOrSearch = 180;
    static constexpr int kAndSearch = 181;
    static constexpr int kWithin = 201;
    static constexpr int kArea = 202;
    static constexpr int kProximity = 203;

    CSearchDlg(CSearchResultSet source, CSearchResultsDlg::PrintText printText, QWidget* parent);

    [[nodiscard]] const CSearchResultSet& GetResults() const { return m_results; }

    // Takes the word list one step nearer to the word being typed, or else runs a search that has
    // waited long enough.
    void OnTimer();

protected:
    // Enter, which never closes the dialog by itself.
    void OnOK() override;
    void OnHelp() override;

private:
    // search_dialog_controls.cpp

    void CreateControls();
    QLayout* CreateLists();
    QWidget* CreateOperatorGroup();
    QWidget* CreateParameterGroup();
    void CreateStatementBox();
    void FocusStatement();

    // search_dialog.cpp

    // Nullopt, once the user has been told, when the statement does not fit the code page.
    [[nodiscard]] std::optional<RecentStatement> ReadControls() const;
    void MarkChange();
    void FillAreaList();
    void ApplyArea(SearchArea area);
    void ApplyWithin();
    void ClearSearch();
    // The statement that the results now belong to; nullopt as for ReadControls.
    std::optional<RecentStatement> RunPendingSearch();
    void SaveStatement(const RecentStatement& statement);
    void ShowSavedSummary();
    void RestoreStatement(int index);

    void OnStatementEdit();
    void OnRecentStatement(int index);
    void OnAddWord();
    void OnViewResults();
    void OnDatabaseSelect();
    void OnClose();

    CSearchResultSet m_results;
    CSearchResultsDlg::PrintText m_printText;
    CSearchQuery m_query;
    SearchArea m_nArea = SearchArea::TitlesAndText;

    QTimer m_timer;
    IndexLookup m_lookup;
    bool m_bLookupPending = false;
    bool m_bSearchPending = false;
    std::chrono::milliseconds m_tLastChange{};

    CIndexWordListBox* m_wordList = nullptr;
    CSummaryList* m_lstResults = nullptr;
    QRadioButton* m_btnOr = nullptr;
    QRadioButton* m_btnAnd = nullptr;
    QComboBox* m_cboArea = nullptr;
    QComboBox* m_cboWithin = nullptr;
    QLineEdit* m_edtProximity = nullptr;
    QComboBox* m_cboStatement = nullptr;
    QPushButton* m_btnViewResults = nullptr;
};

}  // namespace vexo
