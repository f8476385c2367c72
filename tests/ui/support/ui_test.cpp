/*
 * Works modal dialogs by scripts and holds the clicks, window and help look-ups that the UI tests
 * share. OnNextDialog queues a script; the watcher, an event filter on the application, takes the
 * front one when a modal dialog is shown and has RunScript play it inside that dialog's event
 * loop. A script must be queued before the call that opens its dialog, since a modal call returns
 * only once the dialog has ended.
 */
#include "ui/support/ui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTextBrowser>
#include <QTimer>

#include "ui/toolkit/help_window.h"
#include "ui/toolkit/printer.h"

// GoogleTest finds this through the namespace of QString, the global one, so it has to stay
// outside vexo.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vexo {
namespace {

// The title is read first because the script may close and destroy the dialog, which turns the
// QPointer null. Exceptions, such as the one from a missing control, become test failures here
// instead of passing through Qt's event loop.
void RunScript(const std::function<void(QDialog&)>& script, const QPointer<QDialog>& dialog) {
    const std::string title = dialog->windowTitle().toStdString();
    try {
        if (script) {
            ShowActive(*dialog);
            script(*dialog);
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " in dialog " << title;
    }
    if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << (script ? "dialog left open: " : "unexpected dialog: ") << title;
        // The qualified call goes past any override of done(), so a dialog that would refuse to
        // close ends all the same.
        dialog->QDialog::done(IDCANCEL);
    }
}

}  // namespace

void Click(const QObject& parent, int id) {
    auto& button = Control<QAbstractButton>(parent, id);
    EXPECT_TRUE(button.isVisible() && button.isEnabled()) << "button " << id << " is out of reach";
    // Near the left edge, where a check box is sensitive however wide it is.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void ChoosePdf(const QString& name, QPageSize::PageSizeId paper) {
    SetPrintDialog([=](QPrinter& printer) {
        printer.setOutputFileName(name);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper));
        return !name.isEmpty();
    });
}

QWidget* FindHelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<CHelpWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

std::string TakeHelpTitle() {
    QWidget* window = FindHelpWindow();
    if (!window)
        return {};
    window->close();
    // Still readable here, as close() does not destroy the window on the spot.
    return window->findChild<QTextBrowser*>()->documentTitle().toStdString();
}

CUiTest::CUiTest() {
    qApp->installEventFilter(&m_watcher);
}

CUiTest::~CUiTest() {
    EXPECT_EQ(m_watcher.scripts.size(), 0U) << "expected dialogs never opened";
    // Widgets handed to deleteLater() go now rather than during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CUiTest::OnNextDialog(DialogScript script) {
    m_watcher.scripts.push_back(std::move(script));
}

void CUiTest::IgnoreDialogs() {
    // Scripts still queued are no longer taken, and the destructor reports them as failures.
    qApp->removeEventFilter(&m_watcher);
}

void CUiTest::ChooseFile(const QString& name) {
    OnNextDialog([=, this](QDialog& dialog) {
        if (name.isEmpty())
            return dialog.reject();
        // The object name of the line edit in Qt's own file dialog; a native dialog would not have
        // it.
        dialog.findChild<QLineEdit*>("fileNameEdit")
            ->setText(QString::fromStdString(m_directory) + '/' + name);
        dialog.accept();
    });
}

bool CUiTest::CDialogWatcher::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto* dialog = qobject_cast<QDialog*>(object);
    if (!dialog || !dialog->isModal())
        return false;
    // Stays empty when none is queued, which makes RunScript report the dialog as unexpected and
    // close it.
    DialogScript script;
    if (!scripts.empty()) {
        script = std::move(scripts.front());
        scripts.pop_front();
    }
    // Queued, so that it runs in the dialog's own event loop.
    QMetaObject::invokeMethod(
        dialog, [script, dialog] { RunScript(script, dialog); }, Qt::QueuedConnection);
    return false;
}

CTimerTicks::CTimerTicks() {
    qApp->installEventFilter(this);
}

bool CTimerTicks::eventFilter(QObject* watched, QEvent* event) {
    // Adds 1 or 0. Timer events of objects other than a QTimer do not count.
    count += event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr;
    return false;
}

}  // namespace vexo
