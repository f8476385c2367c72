#include "ui/toolkit/alt_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vexo {
namespace {

// An editable combo box hands its keys straight to its edit, past any filter.
bool TakesText(const QObject& object) {
    const auto* combo = qobject_cast<const QComboBox*>(&object);
    return (combo && combo->isEditable()) || qobject_cast<const QLineEdit*>(&object) ||
           qobject_cast<const QPlainTextEdit*>(&object) ||
           qobject_cast<const QTextEdit*>(&object) ||
           qobject_cast<const QAbstractSpinBox*>(&object);
}

// Shortcuts have had their turn before a key press reaches the filter, so whatever Alt key gets
// here matched no enabled control.
class CAltKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !TakesText(*watched))
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers chord =
            key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        return chord == Qt::AltModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
    }
};

}  // namespace

void KeepAltKeysOutOfText() {
    // The application owns the filter.
    qApp->installEventFilter(new CAltKeyFilter(qApp));
}

}  // namespace vexo
