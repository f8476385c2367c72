/*
 * Turns an Icon into pixels by rendering its SVG resource at the size in device pixels, and keeps
 * the results in Qt's pixmap cache. Direct drawing through DrawIcon and Qt's own requests through
 * CIconEngine both end in Render, so they share cached pictures. The natural sizes come from
 * GetIconSize, which relies on the order of the enumeration.
 */
#include "ui/toolkit/icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace vexo {
namespace {

// Gives the file name without folder or extension. The switch has no default, so that compilers
// can warn about an enumerator that lacks a name.
const char* GetName(Icon icon) {
    switch (icon) {
        case Icon::None: break;
        case Icon::Save: return "save";
        case Icon::Print: return "print";
        case Icon::Back: return "back";
        case Icon::History: return "history";
        case Icon::Pictures: return "pictures";
        case Icon::Notes: return "notes";
        case Icon::Bookmark: return "bookmark";
        case Icon::HideShow: return "hide_show";
        case Icon::Split: return "split";
        case Icon::Search: return "search";
        case Icon::Results: return "results";
        case Icon::Interactions: return "interactions";
        case Icon::DrugNames: return "drug_names";
        case Icon::Keywords: return "keywords";
        case Icon::PharmacologicClass: return "pharmacologic_class";
        case Icon::TherapeuticClass: return "therapeutic_class";
        case Icon::Indications: return "indications";
        case Icon::Imprint: return "imprint";
        case Icon::Druvo: return "druvo";
        case Icon::Medline: return "medline";
        case Icon::LabValues: return "lab_values";
        case Icon::MegaIndex: return "mega_index";
        case Icon::Orvel: return "orvel";
        case Icon::OrvelIndex: return "orvel_index";
        case Icon::Previous: return "previous";
        case Icon::Next: return "next";
        case Icon::Profiles: return "profiles";
        case Icon::Drugs: return "drugs";
        case Icon::Application: return "application";
        case Icon::Up: return "up";
        case Icon::Down: return "down";
        case Icon::PreviousTitle: return "previous_title";
        case Icon::NextTitle: return "next_title";
        case Icon::Heading: return "heading";
        case Icon::MarkedHeading: return "marked_heading";
        case Icon::Document: return "document";
        case Icon::Section: return "section";
        case Icon::NoteMark: return "note_mark";
        case Icon::TextbookVolume: return "textbook_volume";
        case Icon::DrugVolume: return "drug_volume";
        case Icon::PrimaryCareVolume: return "primary_care_volume";
        case Icon::HitLabel: return "hit_label";
        case Icon::WordLabel: return "word_label";
    }
    return "";
}

// Replaces each colour by its brightness and cuts the opacity to two fifths: an alpha of 255
// becomes 102, and transparent pixels stay transparent.
void GreyOut(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel) * 2 / 5));
        }
    }
}

// `pixels` counts device pixels, not logical ones.
QPixmap Render(Icon icon, QSize pixels, bool enabled) {
    const QString path = QString(":/icons/%1.svg").arg(GetName(icon));
    // Everything that changes the result must be part of the key. An enabled Save icon at 24 x 24
    // has the key ":/icons/save.svg 24 24 1".
    const QString key =
        path + QString::asprintf(" %d %d %d", pixels.width(), pixels.height(), enabled);
    QPixmap pixmap;
    // An empty size gives a null pixmap, as there is no image to paint on.
    if (pixels.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter);
    // The painter has to let go of the image before its pixels are changed and it is moved into
    // the pixmap.
    painter.end();
    if (!enabled)
        GreyOut(image);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Renders for the device's scale but draws into the logical rectangle: a 24 x 24 icon at a ratio
// of 2 is rendered at 48 x 48 and stays sharp.
void Draw(QPainter& painter, Icon icon, const QRect& rect, bool enabled) {
    painter.drawPixmap(rect,
                       Render(icon, rect.size() * painter.device()->devicePixelRatio(), enabled));
}

// Lets a QIcon render on demand at whatever size Qt asks for, instead of holding ready-made
// pixmaps.
class CIconEngine : public QIconEngine {
public:
    explicit CIconEngine(Icon icon) : m_icon(icon) {}

    [[nodiscard]] QIconEngine* clone() const override { return new CIconEngine(m_icon); }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // Fits the natural shape into the size asked for: an 18 x 14 icon in 32 x 32 becomes 32 x
        // 24.
        return GetIconSize(m_icon).scaled(size, Qt::KeepAspectRatio);
    }

    // What a window's frame and the task bar choose from; drawing the largest of the default
    // sizes as well would cost every window a noticeable part of its start.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        for (const int side : {16, 32, 48, 64})
            sizes.push_back(actualSize({side, side}, mode, state));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Only the disabled mode looks different; active and selected icons share the normal
        // picture.
        return Render(m_icon, actualSize(size, mode, state), mode != QIcon::Disabled);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override {
        Draw(*painter, m_icon, rect, mode != QIcon::Disabled);
    }

private:
    Icon m_icon;
};

}  // namespace

// A volume without a picture of its own gets the general heading icon.
Icon GetVolumeIcon(VolumeNumber volume) {
    switch (volume) {
        case 16: return Icon::TextbookVolume;
        case 17: return Icon::DrugVolume;
        case 18: return Icon::PrimaryCareVolume;
        default: return Icon::Heading;
    }
}

// Compares positions in the enumeration, so a new icon must be added within the group of its size.
// NextTitle lies between Up and Heading and gets 14 x 14; HitLabel comes after Heading and gets 18
// x 14.
QSize GetIconSize(Icon icon) {
    if (icon >= Icon::Heading)
        return {18, 14};
    if (icon >= Icon::Up)
        return {14, 14};
    return icon == Icon::None ? QSize(0, 0) : QSize(24, 24);
}

void DrawIcon(QPainter& painter, Icon icon, QPoint topLeft, bool enabled) {
    if (icon != Icon::None)
        Draw(painter, icon, {topLeft, GetIconSize(icon)}, enabled);
}

QIcon GetIcon(Icon icon) {
    // The QIcon takes ownership of the engine. None gives a null icon, so Render is not asked for
    // a file without a name.
    return icon == Icon::None ? QIcon() : QIcon(new CIconEngine(icon));
}

}  // namespace vexo
