#include "ui/app/main_frame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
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
constexpr std::string_view kLeftKey = "frame_left";
constexpr std::string_view kTopKey = "frame_top";
constexpr std::string_view kWidthKey = "frame_width";
constexpr std::string_view kHeightKey = "frame_height";
constexpr std::string_view kMaximizedKey = "frame_maximized";

// With no placement of its own the window takes the share of the screen that a window of 648 by 468
// took of the 640 by 480 screens it was first made for, which it filled: all of the width and
// nearly all of the height.
constexpr double kFirstWidthShare = 1.0;
constexpr double kFirstHeightShare = 468.0 / 480.0;

std::optional<int> ReadCoordinate(std::string_view key) {
    return ParseNumber<std::int16_t>(ReadPreference(key).value_or(""));
}

// The outer rectangle, frame included, in the middle of the room.
QRect GetFirstPlacement(const ScreenRoom& room) {
    const QSize share(static_cast<int>(room.area.width() * kFirstWidthShare),
                      static_cast<int>(room.area.height() * kFirstHeightShare));
    return room.Center({{}, share});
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
        const char* set = std::getenv(variable);
        const std::string_view value = set ? set : "";
        const std::vector<std::string> command = SplitCommand(value);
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

// A stored placement is the frame's corner and the inside's size, as move and resize take them.
// Whatever it is, the whole window with its frame is to be on one screen.
void CMainFrame::RestorePlacement() {
    const std::optional<int> left = ReadCoordinate(kLeftKey);
    const std::optional<int> top = ReadCoordinate(kTopKey);
    const std::optional<int> width = ReadCoordinate(kWidthKey);
    const std::optional<int> height = ReadCoordinate(kHeightKey);
    const bool stored = left && top && width && height && *width > 0 && *height > 0;
    const ScreenRoom room =
        stored ? GetScreenRoomAt({*left, *top, *width, *height}) : GetScreenRoom();
    const QSize frame(room.frame.left() + room.frame.right(),
                      room.frame.top() + room.frame.bottom());
    setMinimumSize(kMinimumSize.boundedTo(room.GetInside()));

    const QRect wanted = stored
                             ? QRect(*left, *top, *width + frame.width(), *height + frame.height())
                             : GetFirstPlacement(room);
    const QSize inside =
        (wanted.size() - frame).expandedTo(minimumSize()).boundedTo(room.GetInside());
    const QRect outer = room.Pull({wanted.topLeft(), inside + frame});
    resize(outer.size() - frame);
    move(outer.topLeft());
    if (ReadPreference(kMaximizedKey) == "1")
        setWindowState(windowState() | Qt::WindowMaximized);
}

// A window that is minimised or maximised keeps the placement that it had before, to which it
// returns; one maximised opens so again.
void CMainFrame::StorePreferences() const {
    std::vector<IniSetting> settings{
        {kMaximizedKey, (windowState() & Qt::WindowMaximized) ? "1" : "0"}};
    if (!isMinimized() && !isMaximized() && !isFullScreen()) {
        settings.insert(settings.end(), {{kLeftKey, std::to_string(x())},
                                         {kTopKey, std::to_string(y())},
                                         {kWidthKey, std::to_string(width())},
                                         {kHeightKey, std::to_string(height())}});
    }
    WritePreferences(settings);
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
