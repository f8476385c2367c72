/*
 * Maps help contexts to page files and shows them in one window, created on the first request and
 * reused afterwards. Each public function goes through OpenHelpWindow, which brings the window
 * forward before a topic or the keyword list is put into it.
 */
#include "ui/toolkit/help.h"

#include <QCoreApplication>
#include <QPointer>

#include "ui/toolkit/help_window.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

// Turns null by itself when the window is destroyed, so that the next request makes a new one.
QPointer<CHelpWindow> g_helpWindow;

const char* GetTopicFile(HelpContext context) {
    switch (context) {
        case HelpContext::Contents: break;
        case HelpContext::UsingHelp: return "using_help.html";
        case HelpContext::Print: return "print.html";
        case HelpContext::PrintList: return "print_list.html";
        case HelpContext::Save: return "save.html";
        case HelpContext::SaveList: return "save_list.html";
        case HelpContext::Search: return "search.html";
        case HelpContext::SearchResults: return "search_results.html";
        case HelpContext::Notes: return "notes.html";
        case HelpContext::History: return "history.html";
        case HelpContext::Bookmarks: return "bookmarks.html";
        case HelpContext::PrintSetup: return "print_setup.html";
        case HelpContext::InteractionTool: return "interactions.html";
    }
    // Reached for Contents and for a value outside the enumeration.
    return CHelpWindow::kContentsFile;
}

CHelpWindow& OpenHelpWindow() {
    if (!g_helpWindow) {
        g_helpWindow = new CHelpWindow;
        // The window has no parent to delete it, so it goes with the application object; deleting
        // null does nothing.
        qAddPostRoutine([] { delete g_helpWindow; });
        CenterWindow(*g_helpWindow);
    }
    // Clears just the minimized bit, so a maximized window comes back maximized.
    g_helpWindow->setWindowState(g_helpWindow->windowState() & ~Qt::WindowMinimized);
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
    return *g_helpWindow;
}

}  // namespace

void ShowHelpContext(HelpContext context) {
    OpenHelpWindow().ShowTopic(GetTopicFile(context));
}

void ShowHelpContents() {
    ShowHelpContext(HelpContext::Contents);
}

void ShowHelpOnHelp() {
    ShowHelpContext(HelpContext::UsingHelp);
}

void ShowHelpSearch() {
    OpenHelpWindow().ShowKeywords();
}

}  // namespace vexo
