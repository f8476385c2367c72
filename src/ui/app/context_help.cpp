/*
 * Runs a one-shot help mode: while it is on, an application-wide event filter takes the next mouse
 * press or Escape, and menu commands arrive through Explain.
 */
#include "ui/app/context_help.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/browse/browse.h"

namespace vexo {

void CContextHelp::Enter() {
    // Override cursors stack, so a second entry without this check would need a second restore.
    if (std::exchange(m_active, true))
        return;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CContextHelp::Leave() {
    if (!std::exchange(m_active, false))
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool CContextHelp::Explain(Command command) {
    if (!m_active)
        return false;
    Leave();
    ShowHelpContext(GetHelpContext(command));
    return true;
}

bool CContextHelp::eventFilter(QObject* watched, QEvent* event) {
    // Menus keep their events, so that a chosen item can reach Explain as a command.
    if (!watched->isWidgetType() || qobject_cast<QMenuBar*>(watched) ||
        qobject_cast<QMenu*>(watched))
        return false;
    // Returning true swallows the press, so the widget under it does not react.
    if (event->type() == QEvent::MouseButtonPress)
        return Explain(m_view.GetCommand(watched).value_or(Command::HelpContents));
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Leave();
        return true;
    }
    return false;
}

}  // namespace vexo
