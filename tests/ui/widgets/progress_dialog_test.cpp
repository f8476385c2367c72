/*
 * Checks how a progress dialog treats its stop flag, its position and the application's cursor.
 */
#include "ui/widgets/progress_dialog.h"

#include <QApplication>

#include "ui/support/ui_test.h"

namespace vexo {
namespace {

using Progress = CUiTest;

TEST_F(Progress, StopReachesTheCallerBetweenItsSteps) {
    bool stop = false;
    CProgressDlg progress("Getting documents...", &stop);
    // The click is queued, so it takes effect only once SetPos lets events run. Position 150 is
    // cut to 100.
    QMetaObject::invokeMethod(
        &progress, [&] { Click(progress, CProgressDlg::kStopButton); }, Qt::QueuedConnection);
    progress.SetPos(150);
    EXPECT_TRUE(stop);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.GetPos(), 100);
}

TEST_F(Progress, WithoutAFlagItCannotBeStopped) {
    {
        CProgressDlg progress("Copying files...");
        EXPECT_FALSE(Control(progress, CProgressDlg::kStopButton).isVisible());
        EXPECT_FALSE(progress.close());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    // The waiting cursor must go when the dialog is destroyed at the end of the block.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vexo
