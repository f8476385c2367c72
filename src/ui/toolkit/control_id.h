// A control is known by its number, which it carries as its object name.
#pragma once

#include <QObject>
#include <QString>

namespace vexo {

// The standard buttons, whose ids are also the results of their dialogs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

template <typename Control>
Control* WithId(int id, Control* control) {
    control->setObjectName(QString::number(id));
    return control;
}

// Null when `parent` holds no such control.
template <typename Control>
[[nodiscard]] Control* FindControl(const QObject& parent, int id) {
    return parent.findChild<Control*>(QString::number(id));
}

}  // namespace vexo
