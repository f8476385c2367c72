/*
 * Checks how dialogs and message boxes end, what they return, and how windows are placed and
 * fitted on the screen. The dialog tests queue a script first and then make the blocking call,
 * whose return value is compared. The screen tests rest on the 800 by 800 screen that the first of
 * them asserts.
 */
#include "ui/toolkit/dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "core/base/locator.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/data_not_found_dialog.h"
#include "ui/toolkit/qt_prompter.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

using Dialog = CUiTest;

void PressEscape(QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

TEST_F(Dialog, EndsWithTheCodeOfTheWayOut) {
    // Return, the Cancel button, Escape and closing the window each have a fixed code; EndDialog
    // hands its own code through unchanged.
    const std::pair<DialogScript, int> cases[] = {
        {[](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); }, IDOK},
        {[](QDialog& dialog) { Click(dialog, IDCANCEL); }, IDCANCEL},
        {PressEscape, IDCANCEL},
        {[](QDialog& dialog) { dialog.close(); }, IDCANCEL},
        {[](QDialog& dialog) { static_cast<CDialog&>(dialog).EndDialog(113); }, 113},
    };
    for (const auto& [script, want] : cases) {
        OnNextDialog(script);
        EXPECT_EQ(CDataNotFoundDlg().DoModal(), want);
    }
}

TEST_F(Dialog, AsksForTheDataLocationInTheMiddleOfTheScreen) {
    OnNextDialog([](QDialog& dialog) {
        // Horizontal and vertical offset added together, which leaves a few pixels for rounding.
        EXPECT_LT((dialog.geometry().center() - GetScreenRect().center()).manhattanLength(), 8);
        auto& location = Control<QLineEdit>(dialog, CDataNotFoundDlg::kLocationEdit);
        EXPECT_EQ(location.text().toStdString(), ProposeDataLocation(kMediaRoots));
        // insert() replaces the selection. The answer expected below is this text alone, so the
        // proposed location must be fully selected when the dialog opens.
        location.insert("/media/\u03A9 Disc");
        Click(dialog, IDOK);
    });
    // For the second question: scripts are used up in the order in which they were queued.
    OnNextDialog(PressEscape);
    EXPECT_EQ(CQtPrompter().AskDataLocation({}), "/media/\u03A9 Disc");
    EXPECT_EQ(CQtPrompter().AskDataLocation({}), std::nullopt);
}

TEST_F(Dialog, MessageBoxesGiveTheAnswerOfTheKey) {
    // The buttons, the answer to Return and the answer to closing the box. YesNoDefaultNo differs
    // from YesNo in the first answer alone, and a box with just OK gives Ok either way.
    const std::tuple<Buttons, Answer, Answer> cases[] = {
        {Buttons::Ok, Answer::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Ok, Answer::Cancel},
        {Buttons::YesNo, Answer::Yes, Answer::No},
        {Buttons::YesNoDefaultNo, Answer::No, Answer::No},
        {Buttons::YesNoCancel, Answer::Yes, Answer::Cancel},
        {Buttons::RetryCancel, Answer::Retry, Answer::Cancel},
    };
    for (const auto& [buttons, onEnter, onClose] : cases) {
        OnNextDialog([](QDialog& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
        EXPECT_EQ(CQtPrompter().Ask("?", buttons), onEnter);
        OnNextDialog([](QDialog& box) { box.close(); });
        EXPECT_EQ(CQtPrompter().Ask("?", buttons), onClose);
    }
}

TEST_F(Dialog, AMessageIsPlainTextAndSetsTheWaitCursorAside) {
    {
        // Two, because override cursors stack: taking one off for the message would still leave
        // the other showing.
        const CWaitCursor outer;
        const CWaitCursor inner;
        OnNextDialog([](QDialog& dialog) {
            // A dialog of another type makes the cast throw, which the script runner reports as a
            // failure.
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.text(), "<b>5 \u00B5g");
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            box.close();
        });
        CQtPrompter().Tell("<b>5 \xB5g");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    // Both cursors are gone again, so the message put back no more than it had taken off.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Screen, PlacesRectangles) {
    ASSERT_EQ(GetScreenRect(), QRect(0, 0, 800, 800));
    // The given position does not matter: (800 - 101) / 2 is 349, rounded down, and (800 - 900) /
    // 2 is -50. A rectangle that is too tall sticks out equally at both ends.
    EXPECT_EQ(CenterRectOnScreen({5, 5, 101, 900}), QRect(349, -50, 101, 900));
    EXPECT_EQ(PullRectOntoScreen({10, 20, 300, 200}), QRect(10, 20, 300, 200));
    // Moved but not resized: 800 - 300 gives 500 on the right, and -40 rises to 0.
    EXPECT_EQ(PullRectOntoScreen({3000, -40, 300, 200}), QRect(500, 0, 300, 200));
    // Wider than the screen, so it is cut to 800 and starts at 0, while the height fits and just
    // moves up to 800 - 200.
    EXPECT_EQ(PullRectOntoScreen({50, 700, 2000, 200}), QRect(0, 600, 800, 200));
}

// A list beside a taller column holds nothing beyond the screen: it keeps its height.
TEST(Screen, TheControlsThatHoldTheWindowBeyondTheScreenGiveUpWhatItLacks) {
    QDialog dialog;
    auto* beside = new QWidget;
    auto* tall = new QWidget;
    auto* wide = new QWidget;
    beside->setMinimumSize(300, 300);
    tall->setMinimumSize(100, 1000);
    // Too wide for the room of 792, as the other control is too tall for its 752. The row above
    // needs about 400 in width and so is not at fault.
    wide->setMinimumSize(900, 20);
    auto* column = new QVBoxLayout;
    column->addWidget(tall);
    auto* row = new QHBoxLayout;
    row->addWidget(beside);
    row->addLayout(column);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(wide);

    const ScreenRoom room = GetScreenRoom(dialog);
    ASSERT_EQ(room.GetInside(), QSize(792, 752));
    FitToScreen(dialog, room);
    EXPECT_EQ(beside->minimumSize(), QSize(300, 300));
    // Each control gives way in the direction in which it is too large and keeps its other
    // measure.
    EXPECT_EQ(tall->minimumWidth(), 100);
    EXPECT_EQ(wide->minimumHeight(), 20);
    // boundedTo() takes the smaller of each measure, so equality means that the hint fits both
    // ways.
    EXPECT_EQ(dialog.minimumSizeHint().boundedTo(room.GetInside()), dialog.minimumSizeHint());
    EXPECT_EQ(dialog.size(), dialog.size().boundedTo(room.GetInside()));
}

TEST(Clipboard, GetsUnicodeWithHostLineEnds) {
    CopyToClipboard("5 \xB5g\r\n\x97");
    EXPECT_EQ(QApplication::clipboard()->text(), "5 \u00B5g\n\u2014");
}

}  // namespace
}  // namespace vexo
