#include <cstdlib>
#include <new>

#include <QApplication>
#include <QSocketNotifier>

#include "core/base/errors.h"
#include "ui/app/vexo_app.h"
#include "ui/toolkit/alt_keys.h"
#include "ui/toolkit/qt_prompter.h"
#include "ui/toolkit/style.h"

int main(int argc, char* argv[]) {
    using namespace vexo;
    std::set_new_handler(OnOutOfMemory);

    QApplication application(argc, argv);
    QApplication::setApplicationName("vexo");
    QApplication::setDesktopFileName("vexo");
    // Dialogs come and go before the main window exists, and help may outlast it.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyApplicationStyle();
    KeepAltKeysOutOfText();
    CQtPrompter prompter;
    SetPrompter(&prompter);

    CVexoApp theApp;
    SetFatalExitHandler([&theApp] { theApp.OnFatalExit(); });
    // Ctrl+C in the terminal, or logging out, must not lose the history and searches of this run.
    QSocketNotifier termination(WatchTerminationSignals(), QSocketNotifier::Read);
    QObject::connect(&termination, &QSocketNotifier::activated, [&theApp] {
        theApp.ExitInstance();
        std::_Exit(EXIT_FAILURE);
    });
    if (!theApp.InitInstance())
        return EXIT_FAILURE;
    const int exitCode = QApplication::exec();
    theApp.ExitInstance();
    return exitCode;
}
