#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <QDialog>
#include <QPageSize>
#include <QTest>

#include "support/data_fixture.h"
#include "ui/toolkit/control_id.h"

void PrintTo(const QString& text, std::ostream* out);

namespace vexo {

// The control with that id; its absence ends the test.
template <typename T = QWidget>
T& Control(const QObject& parent, int id) {
    if (T* control = FindControl<T>(parent, id))
        return *control;
    throw std::runtime_error("no control " + std::to_string(id));
}

// Clicks a button, check box or radio button as the user would. It must be visible and enabled.
void Click(const QObject& parent, int id);

// Shows the window and gives it the keyboard.
void ShowActive(QWidget& window);

// Every print dialog from now on prints to the PDF file `name` on `paper`; an empty name cancels
// them.
void ChoosePdf(const QString& name, QPageSize::PageSizeId paper = QPageSize::A4);

// Null while it is closed.
QWidget* FindHelpWindow();

// Closes the help window and returns the title of the topic that it showed, if it was open.
std::string TakeHelpTitle();

// A sandbox in which modal dialogs are worked by scripts. A dialog for which there is no script, or
// which its script leaves open, is closed and fails the test; so does a script that never runs.
// Messages are no dialogs here: they go to m_prompter.
// Counts the ticks of every QTimer while it lives, as the event loop delivers them.
class CTimerTicks : public QObject {
public:
    CTimerTicks();
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class CUiTest : public CDataSetTest {
protected:
    using DialogScript = std::function<void(QDialog&)>;

    CUiTest();
    ~CUiTest() override;

    // Queues `script` for the next modal dialog that has none yet. Scripts go to dialogs in the
    // order in which those open, be it one after the other or one from within another's script.
    void OnNextDialog(DialogScript script);
    // Leaves all further dialogs to the test.
    void IgnoreDialogs();
    // The next dialog is a file dialog that takes `name` in the sandbox; an empty name cancels it.
    void ChooseFile(const QString& name);

private:
    struct CDialogWatcher : QObject {
        bool eventFilter(QObject* object, QEvent* event) override;

        std::deque<DialogScript> scripts;
    };

    CDialogWatcher m_watcher;
};

}  // namespace vexo
