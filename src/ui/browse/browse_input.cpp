// The view's contact with the mouse, the keyboard and the clock.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/browse/figure_list.h"
#include "platform/clock.h"
#include "ui/browse/browse.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/button_bars.h"
#include "ui/browse/document_pane.h"
#include "ui/browse/navigator_bar.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/idle_timer.h"
#include "ui/toolkit/status_hint.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

// The stamps are checked at each tick of 50 ms, so an action starts at the first tick that is 600
// ms or more after the last change.
constexpr std::chrono::milliseconds kTimerPeriod{50};
constexpr std::chrono::milliseconds kPause{600};
constexpr int kFirstPopupCommand = 20000;

// True once, when the user has paused since `stamp`.
bool TakeIfDue(std::optional<std::chrono::milliseconds>& stamp) {
    // The last change counts: after keys at 1000 and 1400 ms the stamp is 1400, and it falls due
    // at 2000, not 1600. An empty stamp is never due.
    const bool due = stamp && GetClock().Now() - *stamp >= kPause;
    if (due)
        stamp.reset();
    return due;
}

ItemNumber ChooseFromPopup(const std::vector<PopupEntry>& entries, QPoint point, QWidget* parent) {
    QMenu menu(parent);
    // In a menu text a single & marks the shortcut letter, so "A & B" has to be passed as "A && B"
    // to show its ampersand.
    for (int id = kFirstPopupCommand; const auto& [item, title] : entries)
        WithId(id++, menu.addAction(ToQString(title).replace("&", "&&")))->setData(item);
    const QAction* chosen = menu.exec(point);
    return chosen ? chosen->data().toUInt() : kNoItem;
}

}  // namespace

void CBrowse::ConnectControls() {
    connect(&m_timer, &QTimer::timeout, this, &CBrowse::OnTimer);
    // Once the layouts that the change asked for are done.
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(0);
    connect(&m_hintTimer, &QTimer::timeout, this, &CBrowse::ShowHintUnderCursor);
    connect(m_buttonBars, &CButtonBars::Clicked, this, &CBrowse::RunButton);
    connect(m_buttonBars, &CButtonBars::TopicChosen, this,
            [this](int n) { m_browser.GoToTopic(n); });
    connect(m_pathList, &CPaintedList::DoubleClicked, this,
            [this](int n) { m_browser.GoUpToLevel(n); });
    // Unlike textChanged, textEdited is not emitted for clear(), so emptying the field in
    // OnLevelShown starts no search.
    connect(m_subheadingEdit, &QLineEdit::textEdited, this,
            [this] { AwaitPause(m_subheadingStamp); });

    connect(m_contentsList, &CTitleListBox::SelectionChanged, this, &CBrowse::OnTitlesSelChange);
    connect(m_contentsList, &CTitleListBox::Activated, this, &CBrowse::OnTitlesDblClk);
    connect(m_contentsList, &CTitleListBox::PopupRequested, this, &CBrowse::ShowIndexPopupMenu);
    // This signal reports what the user does with the scroll bar, not a value set by code, so the
    // bar is not hidden when the view positions the list itself.
    connect(m_contentsList->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (m_pNavigatorBar)
            m_pNavigatorBar->hide();
    });

    CTextPaneWidget* text = m_pMainPane->GetWidget();
    connect(text, &CTextPaneWidget::Scrolled, this, &CBrowse::OnPaneScrolled);
    connect(text, &CTextPaneWidget::SelectionChanged, this, &CBrowse::StateChanged);
    for (const CDocumentPane* pane : {m_pMainPane, m_pSplitPane}) {
        connect(pane->GetWidget(), &CTextPaneWidget::DoubleClicked, this,
                [this, pane](Point point) { OnLButtonDblClk(*pane, point); });
    }

    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pathList, m_contentsList, m_subheadingEdit, text})
        control->installEventFilter(this);
}

// Each further change overwrites the stamp and so begins the wait anew.
void CBrowse::AwaitPause(std::optional<Time>& stamp) {
    stamp = GetClock().Now();
    StartIfStopped(m_timer, kTimerPeriod);
}

void CBrowse::OnTimer() {
    // FillMoreRows stands first in the condition because it has to run at each tick, whatever the
    // stamps say. The timer stops once there are no more rows and neither stamp is set; AwaitPause
    // starts it again.
    if (!m_browser.FillMoreRows() && !m_subheadingStamp && !m_topicStamp)
        m_timer.stop();
    // A damaged level can turn out shorter than it said.
    if (m_contentsList->GetCount() > m_browser.GetEntryCount())
        m_contentsList->ShowLevel(m_contentsList->GetTopIndex(), m_contentsList->GetSelectedRow());
    if (TakeIfDue(m_subheadingStamp))
        FindSubheading();
    // TakeIfDue stands first so that the stamp is cleared even when the topics are already there.
    // Otherwise it would keep the timer running.
    if (TakeIfDue(m_topicStamp) && m_browser.GetTopics().empty()) {
        m_browser.FillTopicsOfSelection();
        m_buttonBars->FillTopicCombo();
    }
}

// A control that appears or goes under a cursor that stands still has no mouse event to tell it, so
// after each change of the controls, once they have been laid out, the hint is looked up where the
// cursor is.
void CBrowse::AwaitHintUnderCursor() {
    // With an interval of 0 the timer fires once the event loop has handled what is waiting.
    // Several calls in a row restart it and lead to one lookup.
    m_hintTimer.start();
}

void CBrowse::ShowHintUnderCursor() {
    // During a drag the hint stays, and over another window, such as a menu, it is that window's.
    if (!underMouse() || QWidget::mouseGrabber())
        return;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const QWidget* control = childAt(cursor);
    if (control == m_contentsList->viewport()) {
        m_contentsList->ShowHint(control->mapFrom(this, cursor));
        return;
    }
    QString hint;
    // The innermost widget may have no hint of its own, so the search climbs through its parents
    // and ends at the view.
    for (; control && control != this && hint.isEmpty(); control = control->parentWidget())
        hint = control->statusTip();
    ShowStatusHint(*this, hint);
}

bool CBrowse::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return PreTranslateMessage(watched, static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A click picks its own row, but focus that arrives by keyboard brings none, so only then
        // is the saved row restored.
        const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::ShortcutFocusReason;
        if (watched == m_pathList)
            OnPathSetFocus(byKey);
        else if (watched == m_contentsList || watched == m_subheadingEdit)
            OnTitlesSetFocus(byKey);
    }
    return false;
}

// True means that the key has been dealt with and its control does not see it.
bool CBrowse::PreTranslateMessage(const QObject* control, int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (control == m_subheadingEdit) {
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown;
        // A quick typist must not open the entry that was selected before the typing.
        if ((enter || moves) && std::exchange(m_subheadingStamp, std::nullopt))
            FindSubheading();
        if (enter)
            OnTitlesDblClk(m_contentsList->GetSelectedIndex());
        // The moving keys are passed to the list while the focus stays in the field. Enter is
        // always taken; any other key goes on to the field.
        return enter || (moves && m_contentsList->OnKeyDown(key));
    }
    if (control == m_contentsList) {
        // Up on the first entry leads to the last path row, as if the two lists were one. With the
        // path hidden, the list handles the key itself.
        if (key != Qt::Key_Up || m_contentsList->GetSelectedIndex() != 0 || !m_bHierarchy)
            return false;
        // The focus moves before the row is selected. Its FocusIn runs OnPathSetFocus, which saves
        // the entry and clears the contents selection. As the focus did not come by Tab or
        // shortcut, no saved row is restored.
        m_pathList->setFocus();
        m_pathList->SelectRow(m_pathList->count() - 1);
        return true;
    }
    // By now the control is the path list or the main text. From either, Enter goes to the level
    // of the selected path row.
    if (enter) {
        m_browser.GoUpToLevel(m_pathList->GetSelectedRow());
        return true;
    }
    // The way back from the last path row to the first entry. While a document is shown the
    // contents list is hidden, so the key is left alone.
    if (control != m_pathList || key != Qt::Key_Down || m_browser.IsDocumentShown() ||
        m_pathList->GetSelectedRow() != m_pathList->count() - 1)
        return false;
    m_contentsList->setFocus();
    m_contentsList->SelectRow(0);
    return true;
}

void CBrowse::OnPathSetFocus(bool byKey) {
    if (byKey && m_pathList->GetSelectedRow() == kNoSelection)
        m_pathList->SelectRow(m_savedPathRow);
    // Saved only if there is a selection. When the path list gets the focus a second time the
    // contents list is already cleared, and kNoSelection would overwrite the saved entry.
    if (m_contentsList->GetSelectedIndex() != kNoSelection)
        m_savedEntry = m_contentsList->GetSelectedIndex();
    m_contentsList->SelectIndex(kNoSelection);
}

void CBrowse::OnTitlesSetFocus(bool byKey) {
    if (byKey && m_contentsList->GetSelectedIndex() == kNoSelection)
        m_contentsList->SelectIndex(m_savedEntry);
    if (m_pathList->GetSelectedRow() != kNoSelection)
        m_savedPathRow = m_pathList->GetSelectedRow();
    m_pathList->SelectRow(kNoSelection);
}

void CBrowse::OnTitlesSelChange() {
    // The topics are not read here but in OnTimer, after the pause, so running through the list
    // with an arrow key does not read them for every row passed.
    AwaitPause(m_topicStamp);
    m_browser.SelectEntry(m_contentsList->GetSelectedIndex(), m_contentsList->GetTopIndex());
    // While the topics are empty the combo is refilled at once, or it would go on showing those of
    // the entry before.
    if (m_browser.GetTopics().empty())
        m_buttonBars->FillTopicCombo();
    UpdateButtons();
}

void CBrowse::OnTitlesDblClk(int index) {
    const CWaitCursor wait;
    // The list may have scrolled since the entry was selected; a climb back shows it as it is.
    m_browser.SelectEntry(index, m_contentsList->GetTopIndex());
    m_browser.OpenEntry(index);
    UpdateButtons();
}

void CBrowse::FindSubheading() {
    // No title holds a character outside the code page, so the search stops short of it.
    QString typed = m_subheadingEdit->text();
    // Characters are dropped from the end until the rest converts. If only the fourth of six has
    // no place in the code page, three are chopped and the first three are searched for.
    while (!ToAnsi(typed))
        typed.chop(1);
    const auto [firstRow, selectedRow] = m_browser.FindSubheading(ToAnsi(typed).value_or(""));
    m_contentsList->ScrollTo(firstRow, selectedRow);
}

void CBrowse::OnPaneScrolled() {
    m_browser.SetTopSection(m_pMainPane->GetPane().GetTopSection());
    // Scrolling changes whether hits lie above or below, and with it whether NextWord and PrevWord
    // are enabled.
    UpdateButtons();
}

void CBrowse::OnLButtonDblClk(const CDocumentPane& pane, Point point) {
    const CWaitCursor wait;
    const auto [result, text] = pane.GetPane().PickTerm(point);
    if (result == CTextPane::PickResult::Link) {
        m_browser.GoToLocation(ParseLinkTarget(text));
    } else if (result == CTextPane::PickResult::Term) {
        // The split pane may hold another document, whose "Figure 1" is not this one's.
        const CSaveList& figures =
            &pane == m_pSplitPane ? m_splitFigures : m_browser.GetFigureList();
        if (const std::optional<std::size_t> figure = FindFigureByTerm(figures, text))
            OpenPicture(figures, *figure);
    }
}

void CBrowse::ShowIndexPopupMenu(int index, QPoint point) {
    const std::optional<CBrowser::PopupSource> source = m_browser.GetPopupSource(index);
    if (!source)
        return;
    const CVolume& volume = *source->volume;
    std::vector<PopupEntry> entries = ListPopupEntries(volume, source->heading);
    // Choosing an entry that has entries of its own opens the next menu at the same point;
    // choosing one that has none goes there and ends the loop.
    while (!entries.empty()) {
        const ItemNumber chosen = ChooseFromPopup(entries, point, this);
        entries = ListPopupEntries(volume, chosen);
        // A dismissed menu also yields a number, kNoItem, which the IsItem test keeps from being
        // taken as a destination.
        if (IsItem(chosen) && entries.empty())
            m_browser.GoToEntry(Location{volume.GetNumber(), chosen});
    }
}

}  // namespace vexo
