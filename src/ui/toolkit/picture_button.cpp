/*
 * Draws a push button from the style's panel, an icon and an optional caption, and derives its
 * fixed size from the same measures that the painting uses. Changes to the padding or caption size
 * therefore affect sizeHint and paintEvent together.
 */
#include "ui/toolkit/picture_button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/toolkit/control_id.h"

namespace vexo {
namespace {

// Small enough for the top bar to fit the narrowest main window.
constexpr int kCaptionPixels = 11;
constexpr int kMinCaptionedWidth = 42;
constexpr int kPadding = 4;

}  // namespace

CPictureButton::CPictureButton(int id, Icon icon, const QString& caption, const QString& hint,
                               QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    WithId(id, this);
    setText(caption);
    setStatusTip(hint);
    // Without a caption, assistive tools would have no text to read, so the hint serves as the
    // name.
    setAccessibleName(caption.isEmpty() ? hint : QString());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Repaints the button when the cursor enters or leaves, so the style can show the hover state.
    setAttribute(Qt::WA_Hover);
    QFont captionFont = font();
    captionFont.setPixelSize(kCaptionPixels);
    setFont(captionFont);
}

void CPictureButton::SetPicture(Icon icon) {
    m_icon = icon;
    // The new icon may belong to another size group, which changes sizeHint.
    updateGeometry();
    update();
}

QSize CPictureButton::sizeHint() const {
    const QSize picture = GetIconSize(m_icon) + QSize(2 * kPadding, 2 * kPadding);
    if (text().isEmpty())
        return picture;
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    // With a 24 x 24 icon the height is 32 + 11 + 1 = 44. A caption 30 wide needs 38 and gets the
    // minimum of 42; one 50 wide gets 58.
    return {std::max(kMinCaptionedWidth, caption.width() + 2 * kPadding),
            picture.height() + kCaptionPixels + 1};
}

void CPictureButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const bool down = isDown() || isChecked();
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);

    // Comes after the panel, so that only the picture and caption shift when pressed.
    if (down)
        painter.translate(1, 1);
    const QSize picture = GetIconSize(m_icon);
    const int top = text().isEmpty() ? (height() - picture.height()) / 2 : kPadding - 1;
    DrawIcon(painter, m_icon, {(width() - picture.width()) / 2, top}, isEnabled());
    painter.drawItemText(rect().adjusted(0, 0, 0, 1 - kPadding),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

// Return and Enter click at once; other keys, such as Space, keep the base class's handling.
void CPictureButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

}  // namespace vexo
