// The Search dialog's controls and what they are connected to.
#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "core/volume/catalog.h"
#include "ui/search/index_word_list_box.h"
#include "ui/search/search_dialog.h"
#include "ui/search/summary_list.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

// Counted in digits, so the largest number that can be typed is 999.
constexpr int kMaxProximityLength = 3;
constexpr int kProximityWidth = 50;
constexpr int kSummaryWidth = 250;
constexpr int kStatementCharacters = 30;

// Says when its list has closed, whether or not something was chosen.
class CDropDownList : public QComboBox {
public:
    // `onCloseUp` must hold a function, as it is called without a test and an empty std::function
    // would throw.
    CDropDownList(std::function<void()> onCloseUp, QWidget* parent)
        : QComboBox(parent), m_onCloseUp(std::move(onCloseUp)) {}

    void hidePopup() override {
        // Has to be read before the base call, which hides the view. Qt may also call hidePopup on
        // a list that is not open, and the callback must not run then.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen)
            m_onCloseUp();
    }

private:
    std::function<void()> m_onCloseUp;
};

}  // namespace

// The order of creation is the Tab order: word list, results, operators, parameters, statement,
// buttons. Moving a call here moves its controls in that order too, whatever the layout shows.
void CSearchDlg::CreateControls() {
    QLayout* lists = CreateLists();
    // A braced list is evaluated from left to right, so the operators are created, and visited by
    // Tab, before the parameters.
    QLayout* settings = Column({CreateOperatorGroup(), CreateParameterGroup(), kStretch});
    // Must precede the layout below, which takes m_cboStatement both as a widget and as the buddy
    // of its label.
    CreateStatementBox();
    QPushButton* close = AddButton(kClose, "&Close", [this] { OnClose(); });
    m_btnViewResults = AddButton(kViewResults, "&View search results", [this] { OnViewResults(); });
    QPushButton* clear = AddButton(kClear, "C&lear", [this] { ClearSearch(); });
    setLayout(Column(
        {Row({lists, settings}), AddLabel("Search &Statement:", m_cboStatement), m_cboStatement,
         Row({close, m_btnViewResults, clear, kStretch, AddHelpButton(HelpContext::Search)})}));
    // Stays last: it changes just the buttons that exist when it runs, and the Help button is
    // created within the layout above.
    UseNoDefaultButton();
}

QLayout* CSearchDlg::CreateLists() {
    m_wordList = Add<CIndexWordListBox>(kWordList);
    connect(m_wordList, &CVirtualListBox::Activated, this, &CSearchDlg::OnAddWord);
    m_lstResults = Add<CSummaryList>(kSummary);
    m_lstResults->setMinimumWidth(kSummaryWidth);
    connect(m_lstResults, &CPaintedList::DoubleClicked, this, &CSearchDlg::OnViewResults);
    return Row({Column({AddLabel("&Word List:", m_wordList), m_wordList}),
                Column({AddLabel("Search &Results:", m_lstResults), m_lstResults})});
}

QWidget* CSearchDlg::CreateOperatorGroup() {
    m_btnOr = Add<QRadioButton>(kOrSearch, "OR search");
    m_btnAnd = Add<QRadioButton>(kAndSearch, "AND search");
    m_btnOr->setChecked(true);
    for (QRadioButton* button : {m_btnOr, m_btnAnd}) {
        // `clicked` comes from the user and not from setChecked, so checking a button in code
        // neither moves the focus nor marks a change.
        connect(button, &QRadioButton::clicked, this, [this] {
            FocusStatement();
            MarkChange();
        });
    }
    return AddGroup("Default search", Column({m_btnOr, m_btnAnd}));
}

QWidget* CSearchDlg::CreateParameterGroup() {
    m_cboArea = Add<CDropDownList>(kArea, [this] { FocusStatement(); });
    // The position in the list is cast straight to SearchArea, so the items must stand in the
    // order of that enumeration's values. `activated` reports choices by the user, not changes of
    // the index made in code.
    connect(m_cboArea, &QComboBox::activated, this,
            [this](int area) { ApplyArea(static_cast<SearchArea>(area)); });

    m_cboWithin = Add<CDropDownList>(kWithin, [this] { FocusStatement(); });
    m_cboWithin->addItems({"Document", "Paragraph", "Sentence", "Proximity "});
    connect(m_cboWithin, &QComboBox::activated, this, &CSearchDlg::ApplyWithin);

    m_edtProximity = Add<QLineEdit>(kProximity, ToQString(RecentStatement().proximity));
    m_edtProximity->setMaxLength(kMaxProximityLength);
    // The pattern also matches an empty text, so whoever reads this edit must be ready for no
    // digits at all.
    m_edtProximity->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    m_edtProximity->setFixedWidth(kProximityWidth);
    connect(m_edtProximity, &QLineEdit::textEdited, this, &CSearchDlg::MarkChange);

    QPushButton* select =
        AddButton(kDatabaseSelect, "&Database select", [this] { OnDatabaseSelect(); });
    // With a single volume there is nothing to select among.
    select->setEnabled(GetVolumes().size() > 1);
    return AddGroup(
        "Parameters",
        Column({AddLabel("&Area to search", m_cboArea), m_cboArea,
                AddLabel("&Find within", m_cboWithin), m_cboWithin,
                Row({kStretch, AddLabel("Wor&ds", m_edtProximity), m_edtProximity}), select}));
}

void CSearchDlg::CreateStatementBox() {
    m_cboStatement = Add<QComboBox>(kStatement);
    m_cboStatement->setEditable(true);
    // Otherwise Enter in the edit would add the typed text to the list as a new item.
    m_cboStatement->setInsertPolicy(QComboBox::NoInsert);
    m_cboStatement->setCompleter(nullptr);
    // The width follows kStatementCharacters rather than the longest item, so a long recent
    // statement does not widen the dialog.
    m_cboStatement->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboStatement->setMinimumContentsLength(kStatementCharacters);
    // Item n shows the statement of record n, so an index from the combo box is also an index into
    // the records as they were when the box was filled.
    for (const std::string& record : m_results.m_pRecentStatements)
        m_cboStatement->addItem(ToQString(ParseRecentStatement(record).statement));
    // The first item added to an empty combo box becomes the current one. This takes it back, so
    // that the edit starts out empty.
    m_cboStatement->setCurrentIndex(-1);

    // The edit exists only once the box has been made editable.
    QLineEdit* edit = m_cboStatement->lineEdit();
    // Or typing the words of a recent statement would count as choosing it, parameters and all.
    disconnect(edit, &QLineEdit::editingFinished, m_cboStatement, nullptr);
    connect(edit, &QLineEdit::textEdited, this, &CSearchDlg::OnStatementEdit);
    connect(m_cboStatement, &QComboBox::activated, this, &CSearchDlg::OnRecentStatement);
}

// Selects the whole statement, so the next character typed replaces it unless the user moves the
// cursor first.
void CSearchDlg::FocusStatement() {
    m_cboStatement->setFocus();
    m_cboStatement->lineEdit()->selectAll();
}

}  // namespace vexo
