#pragma once

#include <cstdlib>

#include <QApplication>
#include <QWidget>

namespace vexo::bench {

// Runs the event loop and ends the process as soon as the window has been painted.
[[noreturn]] inline void ExitOncePainted(QWidget& window) {
    struct CWatcher : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                QMetaObject::invokeMethod(
                    this, [] { std::_Exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
            }
            return false;
        }
    } watcher;
    window.installEventFilter(&watcher);
    window.update();
    QApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

}  // namespace vexo::bench
