// Which of the view's controls are shown, where, and in what state.
#include <QLabel>
#include <QLineEdit>

#include "ui/browse/browse.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/button_bars.h"
#include "ui/browse/document_pane.h"
#include "ui/browse/navigator_bar.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/picture_button.h"

namespace vexo {
namespace {

constexpr int kMargin = 4;
constexpr int kGap = 3;

}  // namespace

void CBrowse::CreateControls() {
    // The controls are made in the order in which Tab is to visit them, since Qt's default tab
    // order follows creation.
    m_buttonBars = new CButtonBars(m_browser, this);
    m_pathList = WithId(kPathList, new CPathListBox(m_browser, this));

    m_subheadingRow = new QWidget(this);
    m_subheadingEdit = WithId(kSubheadingEdit, new QLineEdit(m_subheadingRow));
    // The & makes B, with Alt, the label's shortcut, and the buddy receives the focus. It arrives
    // with ShortcutFocusReason, which eventFilter counts as coming by keyboard.
    auto* label = new QLabel("Enter su&bheading:");
    label->setBuddy(m_subheadingEdit);
    m_subheadingRow->setLayout(Row({label, m_subheadingEdit}));
    m_subheadingRow->layout()->setContentsMargins({});

    m_contentsList = WithId(kContentsList, new CTitleListBox(m_browser, this));
    m_pMainPane = new CDocumentPane(kMainPane, this);
    m_pMainPane->GetWidget()->SetSelectable(true);
    m_prevTitleButton = AddTitleButton(Direction::Backward);
    m_nextTitleButton = AddTitleButton(Direction::Forward);
    m_pSplitPane = new CDocumentPane(kSplitPane, this);
    // Hidden explicitly, or the pane would appear together with the view.
    m_pSplitPane->hide();

    QBoxLayout* column = Column({m_buttonBars, m_pathList, m_subheadingRow});
    // Each area has stretch 1, so those that are shown share the height left by the rows above.
    // With 600 pixels left and both panes open, each gets about 300; a hidden one takes none.
    for (QWidget* area : std::initializer_list<QWidget*>{m_contentsList, m_pMainPane, m_pSplitPane})
        column->addWidget(area, 1);
    column->setContentsMargins(kMargin, kGap, kMargin, 0);
    column->setSpacing(kGap);
    setLayout(column);
    // Comes last because it activates the layout and touches the controls made above.
    LayoutControls();
}

QAbstractButton* CBrowse::AddTitleButton(Direction direction) {
    const bool next = direction == Direction::Forward;
    auto* button = new CPictureButton(next ? kNextTitleButton : kPrevTitleButton,
                                      next ? Icon::NextTitle : Icon::PreviousTitle, "",
                                      next ? "Go to the next title in the table of contents"
                                           : "Go to the previous title in the table of contents",
                                      m_pMainPane);
    // Qt does not fire the shortcut of a hidden or disabled button, so it works only while the
    // main pane is up and there is a title to step to.
    button->setShortcut(Qt::ALT | (next ? Qt::Key_Greater : Qt::Key_Less));
    connect(button, &QAbstractButton::clicked, this,
            [this, direction] { m_browser.StepTitle(direction); });
    m_pMainPane->AddBelowScrollBar(button);
    return button;
}

void CBrowse::OnLevelShown(int firstRow, int selectedRow) {
    // A level says little without the path above it, and only the path leads up again.
    m_bHierarchy = true;
    m_subheadingEdit->clear();
    // Typing that still waits was meant for the level just left; its stamp would start a search
    // with the emptied field.
    m_subheadingStamp.reset();
    m_pMainPane->GetPane().Layout({});
    m_pathList->Refill();
    m_contentsList->ResetContent();
    LayoutControls();

    m_contentsList->ShowLevel(firstRow, selectedRow);
    m_savedEntry = m_contentsList->GetSelectedIndex();
    if (m_browser.OffersSubheadingSearch())
        m_subheadingEdit->setFocus();
    else
        m_contentsList->setFocus();
    // Cleared here as well as in OnTitlesSetFocus, because a control that already has the focus
    // gets no FocusIn.
    m_pathList->SelectRow(kNoSelection);
    m_pathList->scrollToBottom();
    // Tabbing to the path then starts at its last row, the level now shown.
    m_savedPathRow = m_pathList->count() - 1;
    m_browser.FillTopicsOfSelection();
    m_buttonBars->FillTopicCombo();
    UpdateButtons();
}

void CBrowse::OnDocumentShown(int section) {
    m_subheadingStamp.reset();
    m_contentsList->ResetContent();
    m_pathList->Refill();
    m_buttonBars->FillTopicCombo();
    LayoutControls();

    CTextPane& pane = m_pMainPane->GetPane();
    pane.Layout(m_browser.GetText());
    pane.GoToSection(section);
    // The maximum is above 0 only if the text is taller than the pane. A text that fits has
    // nothing to scroll, so the path gets the keys, unless it is hidden.
    const bool scrolls = pane.GetVertRange().max > 0;
    if (scrolls || !m_bHierarchy)
        m_pMainPane->GetWidget()->setFocus();
    else
        m_pathList->setFocus();
    // Set wherever the focus went, because Enter in the text also goes by the selected path row.
    m_pathList->SelectRow(m_pathList->count() - 1);
    m_prevTitleButton->setEnabled(m_browser.CanStepTitle(Direction::Backward));
    m_nextTitleButton->setEnabled(m_browser.CanStepTitle(Direction::Forward));
    UpdateButtons();
}

// Derives what is shown from the flags and the browser alone, so it can be called at any time
// after a change and repeated without harm.
void CBrowse::LayoutControls() {
    const bool reading = m_browser.IsDocumentShown();
    m_buttonBars->ShowVolumeBar();
    m_buttonBars->setVisible(m_bButtonBars);
    m_pathList->setVisible(m_bHierarchy);
    m_subheadingRow->setVisible(m_browser.OffersSubheadingSearch());
    m_contentsList->setVisible(!reading);
    m_pMainPane->setVisible(reading);
    // At once, because what follows scrolls by the new sizes.
    layout()->activate();
    UpdateButtons();
}

// The one place that passes a change on: to the button bars, the navigator bar if there is one,
// the hint and, through StateChanged, whoever listens outside the view.
void CBrowse::UpdateButtons() {
    m_buttonBars->UpdateButtons([this](Command command) { return IsButtonEnabled(command); });
    if (m_pNavigatorBar)
        m_pNavigatorBar->UpdateButtons();
    AwaitHintUnderCursor();
    emit StateChanged();
}

void CBrowse::resizeEvent(QResizeEvent* /*event*/) {
    // Makes the layout ask the path list for its size hint again; on a mere resize it would use
    // the one it has cached.
    m_pathList->updateGeometry();
}

}  // namespace vexo
