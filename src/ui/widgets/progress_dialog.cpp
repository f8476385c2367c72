/*
 * Shows a bar that the caller's loop moves with SetPos, which also runs the event loop briefly.
 * Stop, Escape and the close box meet in OnStop, which just sets the caller's flag; the loop has
 * to look at it and end by itself. The cursor chosen in the constructor lasts as long as the
 * window.
 */
#include "ui/widgets/progress_dialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

constexpr int kBarWidth = 280;
constexpr QColor kBarColor(128, 128, 128);

}  // namespace

CProgressDlg::CProgressDlg(const QString& message, bool* stopFlag)
    : QWidget(nullptr, Qt::Dialog), m_stopFlag(stopFlag), m_bar(new QProgressBar(this)) {
    setWindowTitle("Progress");
    setWindowModality(Qt::ApplicationModal);
    // Keeps this window from counting when Qt decides whether the last window has closed and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, kBarColor);
    m_bar->setPalette(colors);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(kBarWidth);
    auto* stop = WithId(kStopButton, new QPushButton("&Stop", this));
    connect(stop, &QPushButton::clicked, this, &CProgressDlg::OnStop);
    setLayout(Column({WithId(kMessage, new QLabel(message, this)), m_bar, Row({stop, kStretch})}));

    // A user who can press Stop needs the normal pointer, so wait cursors set earlier are put
    // aside.
    if (m_stopFlag != nullptr) {
        m_normalCursor.emplace();
    } else {
        stop->hide();
        m_waitCursor.emplace();
    }
    setFixedSize(sizeHint());
    CenterWindow(*this);
    show();
    SetPos(0);
}

void CProgressDlg::SetPos(int percent) {
    // QProgressBar ignores a value outside its range: without the clamp, 130 would leave the bar
    // where it was instead of filling it.
    m_bar->setValue(std::clamp(percent, 0, m_bar->maximum()));
    // A click on Stop is handled in here, so the flag may have changed by the time SetPos returns.
    QCoreApplication::processEvents();
}

int CProgressDlg::GetPos() const {
    return m_bar->value();
}

void CProgressDlg::closeEvent(QCloseEvent* event) {
    OnStop();
    // The window stays until its owner destroys it, even after a stop was asked for.
    event->ignore();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        OnStop();
    else
        QWidget::keyPressEvent(event);
}

void CProgressDlg::OnStop() {
    if (m_stopFlag)
        *m_stopFlag = true;
}

}  // namespace vexo
