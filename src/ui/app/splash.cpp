#include "ui/app/splash.h"

#include <QPainter>

#include "core/base/buffered_file.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/text/bitmap.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {

std::unique_ptr<CSplashDlg> CSplashDlg::ShowIfPresent() {
    if (!ProbeDataFile("splash.lz4"))
        return nullptr;
    CBufferedFile file(LocateDataFile(g_numColors >= 256 ? "splash.lz8" : "splash.lz4"),
                       OpenMode::Read);
    const Dib dib = LoadLzDib(file);
    if (!dib)
        return nullptr;

    QPixmap picture(dib->size.width, dib->size.height);
    {
        QPainter painter(&picture);
        CQtCanvas canvas(painter);
        DrawPackedDib(canvas, dib->GetRect(), dib, dib->GetRect());
    }
    auto splash = std::make_unique<CSplashDlg>(picture);
    splash->show();
    splash->repaint();
    return splash;
}

}  // namespace vexo
