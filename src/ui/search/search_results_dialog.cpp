/*
 * Lists the titles of a result set and fetches more of them on request. The titles stand for the
 * first hits, so row n, title n and hit n belong together, and m_pTitles grows at its end until it
 * is as long as m_pHits. The constructor builds the controls, fetches far enough to reach the
 * current hit and then selects it. Later fetches also go through FetchTitles, which ends with
 * UpdateControls to bring rows, counts and buttons in line with the set. Choosing a hit just
 * stores its row in the set and ends the dialog.
 */
#include "ui/search/search_results_dialog.h"

#include <algorithm>
#include <utility>

#include <QShowEvent>

#include "core/search/hit_titles.h"
#include "ui/toolkit/ansi.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

// The caption of the Get next button spells this number out, so the two must change together.
constexpr std::size_t kBatch = 100;
constexpr int kPercentStep = 2;

constexpr QSize kListSize(640, 330);

// Across a row: the score, then from its end the volume's icon, the parent and the title.
constexpr int kScoreX = 5;
// Both offsets count from the left of the volume's icon. The document icon keeps the same distance
// from its title as the volume's icon from the parent: 60 - 22 puts it 38 to the right.
constexpr int kParentOffset = 22;
constexpr int kTitleOffset = 60;

}  // namespace

CSearchResultsDlg::CSearchResultsDlg(CSearchResultSet& set, std::string_view statement,
                                     PrintText printText, QWidget* parent)
    : CDialog("Search Results", parent), m_set(set), m_printText(std::move(printText)) {
    CreateControls(statement);
    // A negative m_nCurHit counts as the first hit; converted to size_t as it is, it would become
    // a huge index.
    const std::size_t current = std::max(m_set.m_nCurHit, 0);
    // With no titles and current hit 0 this asks for max(1, 100) = 100 titles; with 100 titles and
    // current hit 250, for max(251, 200) = 251.
    if (current >= m_set.m_pTitles.size())
        FetchTitles(std::max(current + 1, m_set.m_pTitles.size() + kBatch));
    // Needed even though FetchTitles does the same, since no fetch happens when the titles already
    // reach the current hit. The rows must be there before one is selected.
    UpdateControls();
    m_lstHits->SelectRow(static_cast<int>(current));
}

void CSearchResultsDlg::CreateControls(std::string_view statement) {
    m_lstHits = Add<CPaintedList>(kList, 2 * GetRowHeight(),
                                  std::bind_front(&CSearchResultsDlg::OnDrawItem, this));
    m_lstHits->setMinimumSize(kListSize);
    connect(m_lstHits, &CPaintedList::DoubleClicked, this, &QDialog::accept);
    connect(m_lstHits, &QListWidget::itemSelectionChanged, this,
            [this] { m_btnGoTo->setEnabled(m_lstHits->GetSelectedRow() >= 0); });

    QLabel* line = WithId(kStatement, AddLabel("Search statement: " + ToQString(statement)));
    line->setWordWrap(true);
    m_count = WithId(kCount, AddLabel({}));
    // FetchTitles takes the total to reach, not the number to add. The size is read at each click,
    // so the target moves on with the titles.
    m_btnGetNext = AddButton(kGetNext, "Get &next 100 documents",
                             [this] { FetchTitles(m_set.m_pTitles.size() + kBatch); });
    m_btnGetAll =
        AddButton(kGetAll, "Get &all documents", [this] { FetchTitles(m_set.m_pHits.size()); });
    QPushButton* close = AddCancelButton("&Close");
    m_btnGoTo = WithId(kGoTo, AddOkButton("&Go To"));
    m_btnGoTo->setEnabled(false);
    m_btnPrint = AddButton(kPrintTitles, "&Print titles",
                           [this] { m_printText(BuildTitlesText(m_set.m_pTitles)); });
    setLayout(Column({m_lstHits, line, Row({m_count, kStretch, m_btnGetNext, m_btnGetAll}),
                      Row({close, m_btnGoTo, m_btnPrint, AddHelpButton(HelpContext::SearchResults),
                           kStretch})}));
}

// Go To, Enter and a double click all arrive here. Without a selected row the dialog stays open.
void CSearchResultsDlg::OnOK() {
    if (m_lstHits->GetSelectedRow() < 0)
        return;
    m_set.m_nCurHit = m_lstHits->GetSelectedRow();
    EndDialog(IDOK);
}

void CSearchResultsDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    // Waits for the base class to have sized the window, as centring depends on the height of the
    // list. A show that comes from the window system, such as after minimizing, leaves the user's
    // scroll position alone.
    if (!event->spontaneous())
        m_lstHits->scrollTo(m_lstHits->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void CSearchResultsDlg::OnDrawItem(QPainter& painter, const QRect& rect, int row,
                                   bool selected) const {
    const HitTitle& hit = m_set.m_pTitles[row];
    // Leaves room for a score of three digits with a margin on both sides. If "100" is 20 wide,
    // the icon is at 30, the parent at 52, the document icon at 68 and the title at 90.
    const int iconX = 2 * kScoreX + MeasureRowText("100");
    const QRect half(rect.topLeft(), QSize(rect.width(), rect.height() / 2));

    CRow upper(painter, half, selected);
    upper.PutText(kScoreX, std::to_string(hit.score));
    upper.PutIcon(iconX, GetVolumeIcon(hit.volume));
    upper.PutTitle(iconX + kParentOffset, hit.parentPath);

    CRow lower(painter, half.translated(0, half.height()), selected);
    lower.PutIcon(iconX + kTitleOffset - kParentOffset, Icon::Document);
    lower.PutTitle(iconX + kTitleOffset, hit.title);
}

void CSearchResultsDlg::FetchTitles(std::size_t end) {
    const std::size_t start = m_set.m_pTitles.size();
    // `end` must not be below the number of titles, or the unsigned subtraction wraps around. With
    // 250 hits, 200 titles and an `end` of 300, the count is 250 - 200 = 50.
    const std::size_t count = std::min(end, m_set.m_pHits.size()) - start;
    bool stop = false;
    CProgressDlg progress("Getting documents...", &stop);
    // A count of 0 skips the loop and with it the division by `count`. After a stop, the titles
    // fetched so far remain.
    for (std::size_t done = 1; done <= count && !stop; ++done) {
        FetchNextTitle(m_set);
        // Moves the bar in steps of at least 2 percent, so 1000 titles cause about 50 updates
        // instead of 1000.
        if (const auto percent = static_cast<int>(done * 100 / count);
            percent >= progress.GetPos() + kPercentStep)
            progress.SetPos(percent);
    }
    m_lstHits->setFocus();
    UpdateControls();
}

// Has to follow each change to m_pTitles: OnDrawItem indexes the titles by row and relies on the
// row count set here.
void CSearchResultsDlg::UpdateControls() {
    const std::size_t hits = m_set.m_pHits.size();
    const std::size_t titles = m_set.m_pTitles.size();
    m_lstHits->SetRowCount(static_cast<int>(titles));
    m_count->setText(QString("%1 documents found - %2 available").arg(hits).arg(titles));
    m_btnGetNext->setEnabled(titles < hits);
    m_btnGetAll->setEnabled(titles < hits);
    m_btnPrint->setEnabled(titles > 0);
}

}  // namespace vexo
