/*
 * Brings the program up in a fixed order and takes it down again, also when a fatal error or the
 * desktop ends it early. InitInstance checks the folder and the lock, loads preferences and lists,
 * locates the data and then builds the frame. ExitInstance can run at any of these stages, because
 * the lists and the frame stay empty until they are made; the session handler and OnFatalExit both
 * go through it. Once a fatal exit is pending, an event filter on the application freezes the
 * windows.
 */
#include "ui/app/vexo_app.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include "core/base/errors.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/search/search_state.h"
#include "platform/file.h"
#include "platform/prompter.h"
#include "ui/app/main_frame.h"
#include "ui/app/splash.h"
#include "ui/browse/browse.h"
#include "ui/toolkit/qt_canvas.h"
#include "ui/toolkit/wait_cursor.h"
#include "ui/volume/installation_windows.h"

namespace vexo {

CVexoApp::CVexoApp() {
    qApp->installEventFilter(this);
    // The desktop may end the process at any moment after this.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // The lists are offered only if the session manager lets the program talk to the user, and
        // a refusal cancels the logout. The rest is stored either way.
        if (m_frame && session.allowsInteraction() && !m_frame->GetView().QuerySaveLists())
            session.cancel();
        ExitInstance();
    });
}

CVexoApp::~CVexoApp() = default;

bool CVexoApp::InitInstance() {
    if (const std::error_code error = CheckWritableDirectory(".")) {
        GetPrompter().TellUtf8("VEXO cannot write to its folder " +
                               QDir::current().absolutePath().toStdString() + ": " +
                               error.message() +
                               ".\n\nIt keeps its settings, notes, bookmarks and patients there. "
                               "Make the folder writable and start VEXO again.");
        return false;
    }
    if (m_lock.IsHeldByAnother()) {
        GetPrompter().Tell(
            "VEXO is already running in this directory. A second copy would overwrite its notes "
            "and lists.");
        return false;
    }
    LoadPreferences();
    {
        const CWaitCursor wait;
        const std::unique_ptr<CSplashDlg> splash = CSplashDlg::ShowIfPresent();
        CInstallationWindows installation;
        RunCdInstallation(installation);
        LocateDataSet();
        m_volumeCatalog.emplace();
        // The frame is declared after the catalogue, so it is also destroyed before it.
        m_frame = std::make_unique<CMainFrame>();
        // Queued, so that exit() runs from the event loop; called before the loop has started, it
        // would have no effect.
        connect(
            m_frame.get(), &CMainFrame::Closed, qApp, [] { QApplication::exit(); },
            Qt::QueuedConnection);
        m_frame->show();
    }
    m_frame->GetView().OnInitialUpdate();
    m_frame->GetView().ShowLogo();
    return true;
}

void CVexoApp::LoadPreferences() {
    // The depth is in bits per pixel: 4 or fewer give 16 colours, anything deeper 256, a 24-bit
    // screen included.
    g_numColors = QGuiApplication::primaryScreen()->depth() > 4 ? 256 : 16;
    LoadDisplayPreferences();
    LoadTextMetric();
    g_pSearchState = {.m_nCurHit = 0};
    m_userLists.emplace();
}

void CVexoApp::ExitInstance() {
    if (m_userLists)
        m_userLists->Save();
    if (m_frame)
        m_frame->StorePreferences();
}

void CVexoApp::OnFatalExit() {
    // Stores first, so that nothing depends on the dialog below. Its answer is dropped because the
    // program ends anyway.
    ExitInstance();
    if (m_frame)
        (void)m_frame->GetView().QuerySaveLists();
}

// A fatal error can strike inside a paint or a timer. Its message must not let either run again.
bool CVexoApp::eventFilter(QObject* watched, QEvent* event) {
    if (!IsFatalExitPending())
        return false;
    // Taken once, so a window that opens later, such as the error message, is not among the frozen
    // ones and can still paint.
    if (!m_frozenWindows) {
        m_frozenWindows = QApplication::topLevelWidgets();
        m_frozenWindows->removeIf([](const QWidget* window) { return !window->isVisible(); });
    }
    // Only events sent to a QTimer are swallowed. Timers that an object runs through
    // QObject::startTimer still fire.
    if (event->type() == QEvent::Timer)
        return qobject_cast<QTimer*>(watched) != nullptr;
    const bool paints = event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest ||
                        event->type() == QEvent::Expose;
    // A paint can reach the native window or a widget inside it, so both are matched.
    return paints && std::ranges::any_of(*m_frozenWindows, [watched](const QWidget* window) {
               return watched == window->windowHandle() ||
                      (watched->isWidgetType() &&
                       static_cast<QWidget*>(watched)->window() == window);
           });
}

}  // namespace vexo
