#include "ui/toolkit/dialog.h"

#include <QKeyEvent>

#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {

CDialog::CDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
}

int CDialog::DoModal() {
    const CNormalCursor cursor;
    return exec();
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

QLabel* CDialog::AddLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* CDialog::AddGroup(const QString& caption, QLayout* content) {
    auto* group = new QGroupBox(caption, this);
    group->setLayout(content);
    return group;
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1)
        OnHelp();
    else
        QDialog::keyPressEvent(event);
}

void CDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved))
        CenterWindow(*this);
    QDialog::showEvent(event);
}

}  // namespace vexo
