#include "mkdata/svg_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace vexo::mkdata {
namespace {

// A colour of the picture, and the palette entry nearest to it.
struct Shade {
    int pixels = 0;
    int error = 1 << 20;
    std::size_t index = 0;
};

int SquaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// Each next entry is the colour that is worst off so far. Flat areas thus keep their exact colour
// and the rest of the palette goes to smoothing their edges.
std::vector<Color> ChoosePalette(std::map<QRgb, Shade>& shades, std::size_t colors) {
    std::vector<Color> palette;
    while (palette.size() < std::min(colors, shades.size())) {
        const QRgb worst = std::ranges::max_element(shades, {}, [](const auto& entry) {
                               return entry.second.pixels * std::sqrt(entry.second.error);
                           })->first;
        for (auto& [color, shade] : shades) {
            if (const int error = SquaredDistance(color, worst); error < shade.error)
                shade = {shade.pixels, error, palette.size()};
        }
        palette.push_back(Rgb(qRed(worst), qGreen(worst), qBlue(worst)));
    }
    return palette;
}

}  // namespace

std::optional<IndexedImage> RenderSvg(const std::string& path, std::size_t colors) {
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return std::nullopt;

    const QSize size = renderer.defaultSize();
    std::vector<QRgb> pixels(static_cast<std::size_t>(size.width()) * size.height());
    // With an alpha channel, text is smoothed in grey whatever the desktop prefers.
    QImage image(reinterpret_cast<uchar*>(pixels.data()), size.width(), size.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    std::map<QRgb, Shade> shades;
    for (const QRgb pixel : pixels)
        ++shades[pixel].pixels;
    IndexedImage result{size.width(), size.height(), ChoosePalette(shades, colors)};
    for (const QRgb pixel : pixels)
        result.pixels += static_cast<char>(shades[pixel].index);
    return result;
}

}  // namespace vexo::mkdata
