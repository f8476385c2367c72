#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QTimer>
#include <QWidget>

#include "core/browse/browser.h"
#include "core/notes/pending_list.h"
#include "platform/graphics.h"
#include "ui/browse/commands.h"
#include "ui/interact/interaction_tool_state.h"
#include "ui/notes/output.h"
#include "ui/picture/picture_windows.h"

class QAbstractButton;
class QLineEdit;

namespace vexo {

class CButtonBars;
class CDocumentPane;
class CNavigatorBar;
class CPathListBox;
class CTitleListBox;

// The main window's one view. It holds the controls and runs the commands; where the reader is, is
// CBrowser's business. The catalogue must be open for as long as the view lives.
class CBrowse : public QWidget, private BrowserHost {
    Q_OBJECT

public:
    explicit CBrowse(QWidget* parent = nullptr);
    ~CBrowse() override;

    // Shows the start screen. Fatal when there is no volume.
    void OnInitialUpdate();
    // Unless the user has turned it off.
    void ShowLogo();
    void StorePreferences() const;

    [[nodiscard]] CBrowser& GetBrowser() { return m_browser; }
    [[nodiscard]] const CPictureWindows& GetPictureWindows() const { return m_pictureWindows; }

    // Commands that are not the view's count as enabled, and running them does nothing.
    [[nodiscard]] bool IsEnabled(Command command) const;
    [[nodiscard]] bool IsChecked(Command command) const;
    void Run(Command command);
    // The Save and Print buttons also lead to a waiting list when their menu items are disabled.
    [[nodiscard]] bool IsButtonEnabled(Command command) const;
    void RunButton(Command command);
    // The command behind one of the view's buttons.
    [[nodiscard]] std::optional<Command> GetCommand(const QObject* button) const;

    // For after the colour preferences have changed.
    void ApplyColors();

    // Offers to save or print what is left in the lists. False when the program is to stay open.
    [[nodiscard]] bool QuerySaveLists();

    // Runs what has been waiting for the user to pause.
    void OnTimer();

signals:
    // Other commands may be enabled or checked now.
    void StateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Time = std::chrono::milliseconds;

    // browse.cpp: commands

    void Dispatch(Command command);
    [[nodiscard]] bool CanSaveOrPrint() const;
    [[nodiscard]] bool CanAnnotate() const;
    // Keeps the navigator bar, which would cover it, out of the way of a modal dialog.
    void RunModal(const std::function<void()>& dialog);
    void OnSplit();
    void StepWord(Direction direction);
    void OnEditCopy();
    void OnCopyAll();
    void ToggleNavigatorBar();
    void DestroyNavigatorBar();

    // browse_layout.cpp

    void CreateControls();
    QAbstractButton* AddTitleButton(Direction direction);
    void OnLevelShown(int firstRow, int selectedRow) override;
    void OnDocumentShown(int section) override;
    void LayoutControls();
    void UpdateButtons();

    // browse_input.cpp

    void ConnectControls();
    void AwaitPause(std::optional<Time>& stamp);
    void AwaitHintUnderCursor();
    void ShowHintUnderCursor();
    bool PreTranslateMessage(const QObject* control, int key);
    void OnPathSetFocus(bool byKey);
    void OnTitlesSetFocus(bool byKey);
    void OnTitlesSelChange();
    void OnTitlesDblClk(int index);
    void FindSubheading();
    void OnPaneScrolled();
    void OnLButtonDblClk(const CDocumentPane& pane, Point point);
    void ShowIndexPopupMenu(int index, QPoint point);

    // browse_pictures.cpp

    void OnVolumeOpened(CAnnotatedVolume& volume) override;
    void OpenPicture(const CSaveList& figures, std::size_t index) override;
    void ShowPictures(CAnnotatedVolume& volume, ItemNumber first) override;
    void OnPictures();
    void OnAbout();
    [[nodiscard]] PictureOwner GetPictureOwner();

    // browse_search.cpp

    void OnSearch();
    void OnResults();
    void OnClearSearch();
    void ShowSearchMarks();

    // browse_notes.cpp

    void OnNotes();
    void OnBookmark();
    void OnHistory();
    void OnSaveOrPrint(CPendingList& list);
    void OnSave();
    void OnPrint();
    void EditList(Command list);
    void OnPrintSetup();
    // Prints a ready-made document text. False when the job was cancelled or failed.
    bool PrintText(std::string text);

    // browse_interactions.cpp

    void OnInteractions() override;

    CBrowser m_browser{*this};
    CPendingList m_pSaveList{ListMode::Save, SaveDocuments};
    CPendingList m_pPrintList{ListMode::Print, PrintDocuments};
    // Those of the document in the split pane.
    CSaveList m_splitFigures;
    CPictureWindows m_pictureWindows{GetPictureOwner()};
    // What the interaction tool opens on: what it showed when it last closed.
    InteractionToolState m_interactionTool;
    bool m_bHierarchy = true;
    bool m_bButtonBars = true;
    bool m_bSkipTitles;

    CButtonBars* m_buttonBars = nullptr;
    CPathListBox* m_pathList = nullptr;
    QWidget* m_subheadingRow = nullptr;
    QLineEdit* m_subheadingEdit = nullptr;
    CTitleListBox* m_contentsList = nullptr;
    CDocumentPane* m_pMainPane = nullptr;
    CDocumentPane* m_pSplitPane = nullptr;
    QAbstractButton* m_prevTitleButton = nullptr;
    QAbstractButton* m_nextTitleButton = nullptr;
    CNavigatorBar* m_pNavigatorBar = nullptr;

    // Only one of the two lists shows a selection; the other keeps its own here.
    int m_savedPathRow = 0;
    int m_savedEntry = 0;

    // Runs only while there is something to wait for or to read ahead.
    QTimer m_timer;
    QTimer m_hintTimer;
    // When the selection and the subheading last changed, while they wait to be acted on.
    std::optional<Time> m_topicStamp;
    std::optional<Time> m_subheadingStamp;
};

}  // namespace vexo
