/*
 * Waiting and normal stretches nest as scopes, since the constructors and destructors here push
 * and pop Qt's application-wide stack of override cursors.
 */
#include "ui/toolkit/wait_cursor.h"

#include <QGuiApplication>

namespace vexo {

CWaitCursor::CWaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

CNormalCursor::CNormalCursor() {
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        // The stack yields its newest cursor first; inserting at the front turns the order round,
        // so that the destructor's pushes rebuild the same stack.
        m_suspended.insert(m_suspended.begin(), *cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

CNormalCursor::~CNormalCursor() {
    for (const QCursor& cursor : m_suspended)
        QGuiApplication::setOverrideCursor(cursor);
}

}  // namespace vexo
