#pragma once

#include <optional>

#include <QWidget>

#include "ui/toolkit/wait_cursor.h"

class QProgressBar;

namespace vexo {

// Shows how far a long job has got, for as long as it lives. The caller owns the loop; the other
// windows take no input meanwhile.
class CProgressDlg : public QWidget {
public:
    static constexpr int kMessage = 189;
    static constexpr int kStopButton = 233;

    // Stop, Escape and the close box set `*stopFlag`, which must outlive the window. Without a flag
    // there is no Stop button, and the wait cursor is shown.
    explicit CProgressDlg(const QString& message, bool* stopFlag = nullptr);

    // Also lets pending events through, so that windows repaint, timers fire and Stop works.
    void SetPos(int percent);
    [[nodiscard]] int GetPos() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnStop();

    bool* m_stopFlag;
    QProgressBar* m_bar;
    std::optional<CWaitCursor> m_waitCursor;
    std::optional<CNormalCursor> m_normalCursor;
};

}  // namespace vexo
