#include "ui/app/main_frame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCloseEvent>

#include "core/base/settings.h"
#include "platform/ascii.h"
#include "platform/process.h"
#include "platform/prompter.h"
#include "ui/app/main_menu.h"
#include "ui/app/preference_menus.h"
#include "ui/app/status_bar.h"
#include "ui/browse/browse.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

constexpr QSize kMinimumSize(648, 488);
constexpr QRect kDefaultPlacement(-4, -4, 648, 468);
constexpr std::string_view kLeftKey = "frame_left";
constexpr std::string_view kTopKey = "frame_top";
constexpr std::string_view kWidthKey = "frame_width";
constexpr std::string_view kHeightKey = "frame_height";

int ReadCoordinate(std::string_view key, int byDefault) {
    return ParseNumber<std::int16_t>(ReadPreference(key).value_or("")).value_or(byDefault);
}

// The host has no one text editor: the user's choice comes first, then the desktops' own in turn.
constexpr std::array kEditorVariables = {"VISUAL", "EDITOR"};
constexpr std::array kEditors = {"gnome-text-editor", "gedit",  "kwrite", "kate",
                                 "mousepad",          "xed",    "pluma",  "featherpad",
                                 "leafpad",           "l3afpad"};

// A variable's value is a command with its arguments, split at blanks.
std::vector<std::string> SplitCommand(std::string_view command) {
    std::vector<std::string> words;
    for (std::size_t start = 0;
         (start = command.find_first_not_of(" \t", start)) != std::string_view::npos;) {
        const std::size_t end = std::min(command.find_first_of(" \t", start), command.size());
        words.emplace_back(command.substr(start, end - start));
        start = end;
    }
    return words;
}

// UTF-8: the variables may hold any name.
std::string DescribeTried(const std::vector<std::string>& tried) {
    std::string list;
    for (std::size_t i = 0; i < tried.size(); ++i)
        list += (i == 0 ? "" : i + 1 == tried.size() ? " and " : ", ") + tried[i];
    return list;
}

void RunNotepad() {
    std::vector<std::string> tried;
    for (const char* variable : kEditorVariables) {
        const char* value = std::getenv(variable);
        const std::vector<std::string> command = SplitCommand(value ? value : "");
        if (!command.empty() && StartProgram(command))
            return;
        tried.push_back("$" + std::string(variable) +
                        (command.empty() ? " (not set)" : " (\"" + std::string(value) + "\")"));
    }
    for (const char* editor : kEditors) {
        if (StartProgram({editor}))
            return;
        tried.emplace_back(editor);
    }
    GetPrompter().TellUtf8("Unable to open Notepad.\n\nNo text editor could be started. Tried " +
                           DescribeTried(tried) +
                           ".\n\nTo choose one, set VISUAL to its command, as in VISUAL=gedit in "
                           "~/.profile, and start VEXO again.");
}

}  // namespace

CMainFrame::CMainFrame()
    : m_view(new CBrowse(this)),
      m_wndStatusBar(new CVolumeStatusBar(this)),
      m_contextHelp(*m_view) {
    setWindowTitle(ToQString(kAppTitle));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(m_view);
    setStatusBar(m_wndStatusBar);
    auto* menu = new CMainMenu(*m_view, this);
    setMenuBar(menu);
    setMinimumSize(kMinimumSize.boundedTo(GetRoomOnScreen()));
    RestorePlacement();

    connect(menu, &CMainMenu::Chosen, this, &CMainFrame::OnCommand);
    connect(m_wndStatusBar, &CVolumeStatusBar::VolumeClicked, this,
            [this](CAnnotatedVolume* volume) {
                const RememberedPosition place = volume->Remembered();
                m_view->GetBrowser().GoToPosition(volume->GetNumber(), place.item, place.firstRow,
                                                  place.selectedRow);
            });
}

void CMainFrame::OnCommand(Command command) {
    if (m_contextHelp.Explain(command))
        return;
    if (RunPreferenceCommand(command)) {
        m_view->ApplyColors();
        return;
    }
    switch (command) {
        case Command::Notepad: RunNotepad(); break;
        case Command::Exit: close(); break;
        case Command::HelpContents: ShowHelpContents(); break;
        case Command::HelpSearch: ShowHelpSearch(); break;
        case Command::HelpOnHelp: ShowHelpOnHelp(); break;
        case Command::ContextHelp: m_contextHelp.Enter(); break;
        default: m_view->Run(command);
    }
}

void CMainFrame::RestorePlacement() {
    QRect place(ReadCoordinate(kLeftKey, kDefaultPlacement.x()),
                ReadCoordinate(kTopKey, kDefaultPlacement.y()),
                ReadCoordinate(kWidthKey, kDefaultPlacement.width()),
                ReadCoordinate(kHeightKey, kDefaultPlacement.height()));
    if (place.isEmpty())
        place = kDefaultPlacement;
    // The whole window, with the decoration that the desktop will add, is to be on the screen.
    const QMargins margins = GetWindowDecoration();
    const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize inside = place.size().expandedTo(minimumSize()).boundedTo(GetRoomOnScreen());
    const QRect frame = PullRectOntoScreen({place.topLeft(), inside + decoration});
    resize(frame.size() - decoration);
    move(frame.topLeft());
}

// The corner is the frame's and the size the inside's, as move and resize take them.
void CMainFrame::StorePreferences() const {
    if (!isMinimized() && !isMaximized() && !isFullScreen()) {
        WritePreferences({{kLeftKey, std::to_string(x())},
                          {kTopKey, std::to_string(y())},
                          {kWidthKey, std::to_string(width())},
                          {kHeightKey, std::to_string(height())}});
    }
    m_view->StorePreferences();
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    m_wndStatusBar->SetHintText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    event->setAccepted(m_view->QuerySaveLists());
    if (event->isAccepted())
        emit Closed();
}

}  // namespace vexo
