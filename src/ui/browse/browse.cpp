/*
 * Decides which commands are enabled or checked, and runs them. Run and RunButton each test their
 * own enabling rule, pass the command to Dispatch and then lay the controls out again. Many cases
 * only hand on to the browser or the picture windows, while the dialogs go through RunModal.
 * Enabling is worked out afresh at each call from the browser, the two pending lists, the picture
 * windows and the global search, bookmark and history state, so there are no enabled flags to keep
 * in step.
 */
#include "ui/browse/browse.h"

#include <QPointer>

#include "core/base/settings.h"
#include "core/browse/document_text.h"
#include "core/browse/navigator.h"
#include "core/notes/history.h"
#include "core/notes/user_lists.h"
#include "core/search/search_state.h"
#include "core/text/plain_text.h"
#include "platform/ascii.h"
#include "ui/browse/button_bars.h"
#include "ui/browse/document_pane.h"
#include "ui/browse/navigator_bar.h"
#include "ui/toolkit/clipboard.h"

namespace vexo {
namespace {

// An empty result tells the callers that the command opens no index, and they go on to their other
// cases.
std::optional<IndexPosition> GetIndexOf(Command command) {
    switch (command) {
        case Command::DrugNames: return IndexPosition::DrugNames;
        case Command::Keywords: return IndexPosition::Keywords;
        case Command::PharmacologicClass: return IndexPosition::PharmacologicClasses;
        case Command::TherapeuticClass: return IndexPosition::TherapeuticClasses;
        case Command::Indications: return IndexPosition::Indications;
        case Command::Imprints: return IndexPosition::Imprints;
        default: return std::nullopt;
    }
}

// The result is 0 when the drug volume is absent. Callers take 0 to mean that there is nothing to
// go to.
ItemNumber GetDrugVolumePosition(IndexPosition position) {
    const CAnnotatedVolume* volume = FindVolume(kDrugVolume);
    return volume ? volume->GetIndexPosition(position) : 0;
}

}  // namespace

// Only a stored TRUE, in upper or lower case, skips the titles; a missing preference reads as ""
// and keeps them. CreateControls must come before ConnectControls, which uses the pointers it
// sets.
CBrowse::CBrowse(QWidget* parent)
    : QWidget(parent),
      m_bSkipTitles(EqualsNoCase(ReadPreference(kSkipTitlesKey).value_or(""), "TRUE")) {
    CreateControls();
    ConnectControls();
    connect(&m_pictureWindows, &CPictureWindows::Changed, this, &CBrowse::UpdateButtons);
}

// The controls refer to the members, so they must go first.
CBrowse::~CBrowse() {
    // Cut before CloseAll, whose changes would otherwise call UpdateButtons in the middle of the
    // teardown.
    m_pictureWindows.disconnect(this);
    m_pictureWindows.CloseAll();
    // Deleting a control can move the focus or emit signals, which would call back into a view
    // that is going away. The loop covers all descendants. The deletion below takes direct
    // children only, because each of them deletes its own. QWidget's destructor would do this too
    // late, after the members are gone.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->disconnect(this);
    }
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void CBrowse::OnInitialUpdate() {
    m_browser.ShowStartScreen();
}

void CBrowse::StorePreferences() const {
    WritePreferences({{kSkipTitlesKey, m_bSkipTitles ? "TRUE" : "FALSE"}});
}

// Needs search hits or a chosen document, and no open picture window.
bool CBrowse::CanSaveOrPrint() const {
    return m_pictureWindows.IsEmpty() &&
           (!g_pSearchState.m_pHits.empty() || IsItem(m_browser.GetChosenDocument()));
}

bool CBrowse::CanAnnotate() const {
    return g_userDir && IsItem(m_browser.GetChosenDocument());
}

bool CBrowse::IsEnabled(Command command) const {
    const bool reading = m_browser.IsDocumentShown();
    switch (command) {
        using enum Command;
        case Save:
        case Print: return CanSaveOrPrint();
        case SaveList: return !m_pSaveList.items.empty();
        case PrintList: return !m_pPrintList.items.empty();
        case Copy: return reading && m_pMainPane->GetPane().HasSelection();
        case CopyAll: return reading;
        case Notes: return CanAnnotate();
        // An existing bookmark is enough, even with no document to mark.
        case Bookmark: return CanAnnotate() || !g_bookmarkList.empty();
        case Back: return m_browser.CanGoBack();
        case History: return !g_historyList.empty();
        case Results: return !g_pSearchState.m_pHits.empty();
        case NextHit: return m_browser.CanStepHit(Direction::Forward);
        case PrevHit: return m_browser.CanStepHit(Direction::Backward);
        case NextWord: return reading && m_pMainPane->GetPane().HasHitBelow();
        case PrevWord: return reading && m_pMainPane->GetPane().HasHitAbove();
        case ClearSearch: return !g_pSearchState.m_pHighlightWords.empty();
        case Hierarchy:
        // Both commands need a shown document, except that an open split pane keeps them enabled.
        // It can then still be closed from a contents level.
        case Split: return reading || IsChecked(Split);
        case Pictures: return m_browser.HasPictures();
        case Structure: return m_browser.HasStructure();
        case Cascade:
        case CloseAllWindows: return !m_pictureWindows.IsEmpty();
        case AboutDruvo: return GetDrugVolumePosition(IndexPosition::AboutPage) != 0;
        case NextInteraction: return CanNavigate(Direction::Forward);
        case PrevInteraction: return CanNavigate(Direction::Backward);
        case NavigatorBar: return !g_navTargets.empty();
        case ClearInteractions: return !g_pSearchState.m_pDrugMarks.empty();
        default: break;
    }
    // An index command is enabled if the drug volume has that index. Commands with no rule at all,
    // such as Search and Interactions, end here too and are enabled.
    const std::optional<IndexPosition> index = GetIndexOf(command);
    return !index || GetDrugVolumePosition(*index) != 0;
}

bool CBrowse::IsButtonEnabled(Command command) const {
    switch (command) {
        case Command::Save: return CanSaveOrPrint() || !m_pSaveList.items.empty();
        case Command::Print: return CanSaveOrPrint() || !m_pPrintList.items.empty();
        default: return IsEnabled(command);
    }
}

bool CBrowse::IsChecked(Command command) const {
    switch (command) {
        case Command::ButtonBars: return m_bButtonBars;
        case Command::Hierarchy: return m_bHierarchy;
        // isHidden reads the pane's own flag; isVisible would also depend on whether the main
        // window is up.
        case Command::Split: return !m_pSplitPane->isHidden();
        case Command::NavigatorBar: return m_pNavigatorBar && m_pNavigatorBar->isVisible();
        case Command::TitleGraphics: return !m_bSkipTitles;
        default: break;
    }
    const std::optional<IndexPosition> index = GetIndexOf(command);
    return index && m_browser.IsInIndex(*index);
}

std::optional<Command> CBrowse::GetCommand(const QObject* button) const {
    return m_buttonBars->GetCommand(button);
}

void CBrowse::Run(Command command) {
    if (!IsEnabled(command))
        return;
    Dispatch(command);
    // Toggles such as m_bHierarchy only set a flag in Dispatch; this is where they take effect.
    LayoutControls();
}

void CBrowse::RunButton(Command command) {
    if (!IsButtonEnabled(command))
        return;
    Dispatch(command);
    LayoutControls();
}

// Does not test whether the command is enabled, so callers must. CopyAll, for one, dereferences
// the current volume.
void CBrowse::Dispatch(Command command) {
    switch (command) {
        using enum Command;
        case Save: return RunModal([this] { OnSave(); });
        case Print: return RunModal([this] { OnPrint(); });
        case PrintSetup: return RunModal([this] { OnPrintSetup(); });
        case SaveList:
        case PrintList: return RunModal([=, this] { EditList(command); });
        case Notes: return RunModal([this] { OnNotes(); });
        case Bookmark: return RunModal([this] { OnBookmark(); });
        case History: return RunModal([this] { OnHistory(); });
        case Search: return RunModal([this] { OnSearch(); });
        case Results: return RunModal([this] { OnResults(); });
        case Pictures: return RunModal([this] { OnPictures(); });
        // Not wrapped like the dialogs above, because OnInteractions goes through RunModal itself.
        // It is also a call that the browser makes on its host.
        case Interactions: return OnInteractions();
        case About: return RunModal([this] { OnAbout(); });
        case Copy: return OnEditCopy();
        case CopyAll: return OnCopyAll();
        case Back: return m_browser.OnBack();
        case NextHit: return m_browser.StepHit(Direction::Forward);
        case PrevHit: return m_browser.StepHit(Direction::Backward);
        case NextWord: return StepWord(Direction::Forward);
        case PrevWord: return StepWord(Direction::Backward);
        case ClearSearch: return OnClearSearch();
        case Split: return OnSplit();
        case Structure: return m_browser.OpenStructure();
        case Cascade: return m_pictureWindows.Cascade();
        case CloseAllWindows: return m_pictureWindows.CloseAll();
        case ButtonBars: m_bButtonBars = !m_bButtonBars; return;
        case Hierarchy: m_bHierarchy = !m_bHierarchy; return;
        // Of the three toggles here, this is the one that StorePreferences writes.
        case TitleGraphics: m_bSkipTitles = !m_bSkipTitles; return StorePreferences();
        case AboutDruvo:
            return m_browser.GoToHit(
                {kDrugVolume, GetDrugVolumePosition(IndexPosition::AboutPage)});
        case NextInteraction: return Navigate(m_browser, Direction::Forward);
        case PrevInteraction: return Navigate(m_browser, Direction::Backward);
        case NavigatorBar: return ToggleNavigatorBar();
        // Qualified because the plain name here is the enumerator that "using enum" brings in. The
        // bar goes together with the marks.
        case ClearInteractions: vexo::ClearInteractions(); return DestroyNavigatorBar();
        default: break;
    }
    // What is left is an index command or belongs to one of two numbered runs, the topics and the
    // picture windows. A command that fits none of them does nothing.
    if (const std::optional<IndexPosition> index = GetIndexOf(command))
        m_browser.GoToIndex(*index);
    else if (const auto topic = FindInRun(command, Command::FirstDrugTopic, kMaxDrugTopics))
        m_browser.GoToTopic(*topic);
    else if (const auto slot = FindInRun(command, Command::FirstWindow, kMaxPictureWindows))
        m_pictureWindows.Activate(*slot);
}

void CBrowse::RunModal(const std::function<void()>& dialog) {
    // The dialog's outcome may destroy the bar.
    const QPointer<CNavigatorBar> bar =
        IsChecked(Command::NavigatorBar) ? m_pNavigatorBar : nullptr;
    if (bar)
        bar->hide();
    dialog();
    // The pointer is null by now if the dialog led to the bar's deletion. A bar that was hidden
    // beforehand was not taken, so it stays hidden.
    if (bar)
        bar->show();
}

void CBrowse::ApplyColors() {
    m_pMainPane->ApplyColors();
    m_pSplitPane->ApplyColors();
    update();
}

// On opening, the split pane gets the text and the figure list of the document shown at that
// moment. It keeps them while the main pane goes on to other documents, so the two can be
// compared. Closing it empties the text.
void CBrowse::OnSplit() {
    const bool split = m_pSplitPane->isHidden();
    m_pSplitPane->setVisible(split);
    m_splitFigures = m_browser.GetFigureList();
    m_pSplitPane->GetPane().Layout(split ? m_browser.GetTitledText() : "");
}

void CBrowse::StepWord(Direction direction) {
    if (direction == Direction::Forward)
        m_pMainPane->GetPane().NextHit();
    else
        m_pMainPane->GetPane().PrevHit();
    m_pMainPane->GetWidget()->setFocus();
}

void CBrowse::OnEditCopy() {
    const auto [text, style] = m_pMainPane->GetPane().GetSelectedText();
    CopyToClipboard(MarkupToPlainText(text, style));
}

void CBrowse::OnCopyAll() {
    CopyToClipboard(
        ReadDocumentAsPlainText(*m_browser.GetCurrentVolume(), m_browser.GetCurrentPosition()));
}

// The bar is made on first use and from then on only shown or hidden, until DestroyNavigatorBar
// deletes it.
void CBrowse::ToggleNavigatorBar() {
    if (!m_pNavigatorBar) {
        m_pNavigatorBar = new CNavigatorBar(NavigatorMode::DrugInteractions, m_browser, this);
        connect(m_pNavigatorBar, &CNavigatorBar::InteractionToolRequested, this,
                [this] { Run(Command::Interactions); });
    }
    m_pNavigatorBar->setVisible(!m_pNavigatorBar->isVisible());
}

// The member is cleared before the deletion starts, so anything that this sets off finds no bar.
// Without a bar, null is deleted, which does nothing.
void CBrowse::DestroyNavigatorBar() {
    delete std::exchange(m_pNavigatorBar, nullptr);
}

}  // namespace vexo
