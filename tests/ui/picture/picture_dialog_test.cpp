/*
 * Tests picture dialogs at two levels. One test holds a dialog itself and works its scroll bars,
 * overview and mouse handling. The others call functions that show one dialog after another; since
 * these return when the sequence is over, the expected windows and the clicks that answer them are
 * lined up beforehand through ExpectWindow.
 */
#include <QCheckBox>

#include "support/picture_entries.h"
#include "ui/picture/picture_shows.h"
#include "ui/picture/picture_view.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

class PictureDialog : public CUiTest {
protected:
    // Without a button, Escape is pressed.
    void ExpectWindow(const QString& title, bool previous, bool next, int button = 0) {
        // Captured by value, because the dialog comes after this method has returned and its
        // parameters are gone.
        OnNextDialog([=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            EXPECT_EQ(Control(dialog, CPictureDlg::kPrevious).isEnabled(), previous);
            EXPECT_EQ(Control(dialog, CPictureDlg::kNext).isEnabled(), next);
            if (button != 0)
                Click(dialog, button);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }
};

TEST_F(PictureDialog, TheOverviewLeadsToAnyPartOfALargePicture) {
    // The m between the two symbol codes is read in the symbol font, where it is a µ. The record
    // has no link, hence the disabled monograph button below.
    CPictureDlg dialog({.volume = kDrugVolume,
                        .title = "5 " + StyleCode(TS_SYMBOL) + "m" + StyleCode(TS_SYMBOL) + "g",
                        .text = {TC_PICTURE, '1'},
                        .picture = DecodeBitmapFile(PlainBitmap({1600, 1500}))},
                       0, nullptr);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "5 µg");
    EXPECT_TRUE(GetScreenRect().contains(dialog.frameGeometry()));
    auto& zoomOut = Control<QCheckBox>(dialog, CPictureDlg::kZoomOut);
    const QWidget& monograph = Control(dialog, CPictureDlg::kMonograph);
    EXPECT_FALSE(monograph.isEnabled());
    EXPECT_FALSE(monograph.geometry().intersects(zoomOut.geometry()));

    auto* view = dialog.findChild<CPictureView*>();
    const QSize viewSize = view->size();
    const auto barsShown = [&] {
        return Control(dialog, CPictureDlg::kVertBar).isVisible() &&
               Control(dialog, CPictureDlg::kHorzBar).isVisible();
    };
    ASSERT_TRUE(barsShown());
    Click(dialog, CPictureDlg::kZoomOut);
    EXPECT_FALSE(Control(dialog, CPictureDlg::kVertBar).isVisible());
    EXPECT_FALSE(Control(dialog, CPictureDlg::kHorzBar).isVisible());
    EXPECT_EQ(view->size(), viewSize);
    // The overview spans 1612, which is 12 more than the picture's width, and the frame marks the
    // share of it that the view covers: in a view 775 wide, 775 * 775 / 1612 = 372.
    EXPECT_NEAR(view->GetZoomFrame()->width(), view->width() * view->width() / 1612, 1);
    QTest::mousePress(view, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(view, {700, 700});
    EXPECT_EQ(view->GetZoomFrame()->bottomRight(), view->rect().bottomRight());
    // Moving back by 100 shifts the frame by 100 at once: whatever the drag ran past the edge need
    // not be made up first.
    QTest::mouseMove(view, {600, 700});
    QTest::mouseRelease(view, Qt::LeftButton, {}, {600, 700});
    EXPECT_EQ(view->GetZoomFrame()->right(), view->rect().right() - 100);

    // Outside the frame a double click changes nothing; inside it, the view returns to full size
    // at the framed part.
    QTest::mouseDClick(view, Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(zoomOut.isChecked());
    QTest::mouseDClick(view, Qt::LeftButton, {}, view->GetZoomFrame()->center());
    EXPECT_FALSE(zoomOut.isChecked());
    EXPECT_TRUE(barsShown());
    const auto& down = Control<QScrollBar>(dialog, CPictureDlg::kVertBar);
    EXPECT_EQ(down.value(), down.maximum());
    // The 100 pixels in the overview stand for 100 * 1612 / 775 = 208 of the picture when the view
    // is 775 wide.
    EXPECT_NEAR(view->GetPane().GetScrollPos().x, 1612 - view->width() - 208, 15);
}

TEST_F(PictureDialog, ASequenceStaysAmongTheAttachedRecords) {
    OpenDataSet({{{1,
                   "Book",
                   {DocumentWith("One", {Figure("A"), Figure("B")}),
                    DocumentWith("Two", {Figure("C")})}}}});
    // B has no next picture although C follows, because C belongs to another document.
    ExpectWindow("A", false, true, CPictureDlg::kNext);
    ExpectWindow("B", true, false, CPictureDlg::kPrevious);
    ExpectWindow("A", false, true);
    ShowPictureSequence({}, *FindVolume(1), Item(1, "A"));
}

TEST_F(PictureDialog, TitleGraphicsPageThroughTheCatalogue) {
    const std::vector entries{mkdata::Document("One", "Text")};
    OpenDataSet({{{.number = 1, .entries = entries},
                  {.number = 2, .entries = entries, .titleGraphic = Figure("Second")},
                  {.number = 3, .entries = entries, .titleGraphic = Figure("Third")}}});
    ExpectWindow("Second", true, true, CPictureDlg::kNext);
    ExpectWindow("Third", true, false, CPictureDlg::kClose);
    EXPECT_EQ(ShowTitleGraphics({}, *FindVolume(2)), FindVolume(3));
    // Previous leads towards volume 1, which has no title graphic: no further window is expected
    // and the result is null.
    ExpectWindow("Second", true, true, CPictureDlg::kPrevious);
    EXPECT_EQ(ShowTitleGraphics({}, *FindVolume(2)), nullptr);
}

}  // namespace
}  // namespace vexo
