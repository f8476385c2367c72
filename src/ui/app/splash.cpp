/*
 * Draws the data set's splash picture into a pixmap and shows it.
 */
#include "ui/app/splash.h"

#include <QPainter>

#include "core/base/locator.h"
#include "core/text/bitmap.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {

std::unique_ptr<CSplashDlg> CSplashDlg::ShowIfPresent() {
    if (!ProbeDataFile("splash.lz4"))
        return nullptr;
    const Dib dib = LoadPictureFile("splash");
    if (!dib)
        return nullptr;

    QPixmap picture(dib->size.width, dib->size.height);
    {
        // The painter must end before the pixmap is passed on, hence the block.
        QPainter painter(&picture);
        CQtCanvas canvas(painter);
        DrawPackedDib(canvas, dib->GetRect(), dib, dib->GetRect());
    }
    auto splash = std::make_unique<CSplashDlg>(picture);
    splash->show();
    // Paints now; show() alone leaves that to the event loop.
    splash->repaint();
    return splash;
}

}  // namespace vexo
