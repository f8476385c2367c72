/*
 * Supplies what the dialogs share: running modally, adding controls, handling Enter and F1, and
 * placing the window. Buttons, keys and the close box lead to the virtual OnOK, OnCancel and
 * OnHelp, so a derived dialog overrides those. EndDialog calls done() directly, because accept()
 * and reject() lead back to OnOK and OnCancel.
 */
#include "ui/toolkit/dialog.h"

#include <QKeyEvent>

#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {

CDialog::CDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
}

int CDialog::DoModal() {
    // Must live until exec() returns, since it sets the wait cursor aside for that time.
    const CNormalCursor cursor;
    const int result = exec();
    // The window manager may hand the focus to a window that is closing too, as when a dialog
    // ends from within one it opened, and then to none: the keyboard would seem dead.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        owner && owner->isVisible())
        owner->activateWindow();
    return result;
}

QPushButton* CDialog::AddButton(int id, const QString& caption, std::function<void()> onClick) {
    auto* button = Add<QPushButton>(id, caption);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

QPushButton* CDialog::AddOkButton(const QString& caption) {
    QPushButton* button = AddButton(IDOK, caption, [this] { OnOK(); });
    button->setDefault(true);
    return button;
}

QPushButton* CDialog::AddCancelButton(const QString& caption) {
    return AddButton(IDCANCEL, caption, [this] { OnCancel(); });
}

QPushButton* CDialog::AddHelpButton(HelpContext context, int id, const QString& caption) {
    SetHelpContext(context);
    return AddButton(id, caption, [this] { OnHelp(); });
}

void CDialog::UseNoDefaultButton() {
    m_hasDefaultButton = false;
    // A QPushButton in a dialog is an auto-default one, which Enter would press even while another
    // control has the focus.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QLabel* CDialog::AddLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(this);
    // Keeps text that looks like markup, such as a search statement with "<b>", from being
    // formatted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* CDialog::AddGroup(const QString& caption, QLayout* content) {
    auto* group = new QGroupBox(caption, this);
    // Makes the group the parent of the controls in `content`. FindControl still finds them from
    // the dialog, as findChild searches at all depths.
    group->setLayout(content);
    return group;
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    // Key_Enter is the one on the numeric keypad. Without a default button neither key is passed
    // on to QDialog, which would look for a button to press; other keys, Escape among them, still
    // are.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_F1)
        OnHelp();
    else if (!isEnter || m_hasDefaultButton)
        QDialog::keyPressEvent(event);
    else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        OnOK();
}

void CDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const ScreenRoom room = GetScreenRoom(*this);
        // Fits before centring, as the middle depends on the final size. A dialog that has already
        // been moved is fitted but keeps its place.
        FitToScreen(*this, room);
        if (!testAttribute(Qt::WA_Moved))
            CenterWindow(*this, room);
    }
    QDialog::showEvent(event);
}

}  // namespace vexo
