/*
 * Draws icons on a small white picture and compares the pictures, so that two icons that look
 * alike, or one that draws nothing, fail.
 */
#include "ui/toolkit/icons.h"

#include <QDir>
#include <QPainter>

#include "ui/support/ui_test.h"

namespace vexo {
namespace {

QImage Picture(Icon icon, bool enabled) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawIcon(painter, icon, {0, 0}, enabled);
    return image;
}

TEST(Icons, EachHasAPictureOfItsOwnAndAGreyForm) {
    QList<QImage> seen = {Picture(Icon::None, true)};
    for (int number = 1; number <= QDir(":/icons").entryList().size(); ++number) {
        const auto icon = static_cast<Icon>(number);
        EXPECT_FALSE(seen.contains(Picture(icon, true))) << number;
        EXPECT_TRUE(Picture(icon, false).allGray()) << number;
        seen.append(Picture(icon, true));
    }
    // The blank picture put in first is not counted, so the number of icon files must equal the
    // value of WordLabel.
    EXPECT_EQ(seen.size() - 1, static_cast<int>(Icon::WordLabel));
}

}  // namespace
}  // namespace vexo
