#include "ui/toolkit/qt_prompter.h"

#include <QGridLayout>
#include <QMessageBox>

#include "core/base/settings.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/data_not_found_dialog.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

constexpr int kMinimumWidth = 280;

QMessageBox::StandardButtons ToStandardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok: break;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
        case Buttons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer ShowMessageBox(const QString& text, Buttons buttons) {
    const CNormalCursor cursor;
    QMessageBox box(QMessageBox::NoIcon, ToQString(kAppTitle), {}, ToStandardButtons(buttons),
                    GetDialogOwner());
    // Messages quote titles and what the user has typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToHostLineEnds(text));
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    // Otherwise a short message would cut the caption short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kMinimumWidth, 0), grid->rowCount(), 0, 1, -1);
    switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        default: return Answer::Cancel;
    }
}

}  // namespace

Answer CQtPrompter::Ask(std::string_view text, Buttons buttons) {
    return ShowMessageBox(ToQString(text), buttons);
}

std::optional<std::string> CQtPrompter::AskDataLocation(std::string_view retyped) {
    CDataNotFoundDlg dialog(retyped, GetDialogOwner());
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetLocation();
}

void CQtPrompter::TellUtf8(std::string_view text) {
    ShowMessageBox(QString::fromUtf8(text), Buttons::Ok);
}

}  // namespace vexo
