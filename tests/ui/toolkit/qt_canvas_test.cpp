/*
 * Measures a canvas on PDF pages of a low and a high resolution, expecting the same units from
 * both.
 */
#include "ui/toolkit/qt_canvas.h"

#include <QPainter>
#include <QPdfWriter>

#include "support/sandbox.h"

namespace vexo {
namespace {

using QtCanvas = CSandboxTest;

TEST_F(QtCanvas, CountsHundredthsOfAnInchOnPaperWhateverTheResolution) {
    for (const int resolution : {96, 1200}) {
        QPdfWriter paper("page.pdf");
        paper.setResolution(resolution);
        paper.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
        QPainter painter(&paper);
        CQtCanvas canvas(painter);
        EXPECT_TRUE(canvas.IsPrinting());
        // Letter paper is 8.5 by 11 inches and has no margins here. The text below is 50 * 0.6 *
        // 14 = 420 wide.
        EXPECT_EQ(canvas.GetSize(), (Size{850, 1100}));
        // A character of this face is 0.6 of its height wide.
        EXPECT_NEAR(canvas.MeasureText({Face::CourierNew, 14}, std::u16string(50, u'x')), 420, 1);
    }
}

}  // namespace
}  // namespace vexo
