#pragma once

#include <QApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace vexo {

// Shows the hint in the status bar of the control's window, as the control's own; an empty one
// clears it.
inline void ShowStatusHint(QWidget& control, const QString& hint) {
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(&control, &tip);
}

}  // namespace vexo
