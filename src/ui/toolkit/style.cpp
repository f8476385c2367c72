#include "ui/toolkit/style.h"

#include <deque>
#include <utility>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include "core/base/settings.h"
#include "ui/toolkit/icons.h"

namespace vexo {
namespace {

constexpr int kControlFontPixels = 13;
constexpr QColor kTroughShade(0, 0, 0, 48);
// More sets of colours than the program has.
constexpr std::size_t kMaxSharedPalettes = 16;

class CStyle : public QProxyStyle {
public:
    CStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
            case SH_ComboBox_Popup:
            case SH_DialogButtonBox_ButtonsHaveIcons:
            case SH_EtchDisabledText:
            case SH_ItemView_ActivateItemOnSingleClick: return 0;
            case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
            default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return GetIcon(Icon::Next);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const CSharedPalette shared(*this, option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const CSharedPalette shared(*this, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // On our grey the thumb would hardly stand out from the trough.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const CSharedPalette shared(*this, option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        for (const SubControl trough : {SC_ScrollBarSubPage, SC_ScrollBarAddPage})
            painter->fillRect(subControlRect(control, option, trough, widget), kTroughShade);
    }

private:
    // The base style keeps its pictures of controls in the shared picture cache, under keys that
    // hold the palette's identity, and every control has a palette of its own, even with the same
    // colours: the pictures of a closed window would never be used again, yet would stay until
    // the cache reached its bound of megabytes. While one is drawn, the control's palette makes
    // way for the one kept for its colours, so that every control of those colours shares its
    // pictures and the cache holds a few of each kind.
    class CSharedPalette {
    public:
        CSharedPalette(const CStyle& style, const QStyleOption* option)
            : m_option(const_cast<QStyleOption*>(option)) {
            // The option is the caller's own copy, made to be drawn with; it gets its palette back.
            if (const QPalette* shared = style.FindSharedPalette(option->palette)) {
                QPalette same = *shared;
                same.setCurrentColorGroup(option->palette.currentColorGroup());
                m_own = std::exchange(m_option->palette, same);
            } else {
                m_option = nullptr;
            }
        }
        CSharedPalette(const CSharedPalette&) = delete;
        CSharedPalette& operator=(const CSharedPalette&) = delete;
        ~CSharedPalette() {
            if (m_option)
                m_option->palette = m_own;
        }

    private:
        QStyleOption* m_option;
        QPalette m_own;
    };

    [[nodiscard]] const QPalette* FindSharedPalette(const QPalette& palette) const {
        for (const QPalette& known : m_palettes) {
            if (known == palette)
                return &known;
        }
        if (m_palettes.size() == kMaxSharedPalettes)
            return nullptr;
        return &m_palettes.emplace_back(palette);
    }

    // Once in, a palette stays where it is.
    mutable std::deque<QPalette> m_palettes;
};

QPalette MakePalette() {
    const QColor window = ToQColor(g_dialogColor);
    QPalette palette(window.lighter(112), window);
    palette.setColor(QPalette::Base, ToQColor(kWhite));
    palette.setColor(QPalette::Highlight, ToQColor(kNavy));
    palette.setColor(QPalette::HighlightedText, ToQColor(kWhite));
    palette.setColor(QPalette::Link, ToQColor(kNavy).lighter(140));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQColor(kBlack));
        palette.setColor(QPalette::Disabled, role, window.darker(190));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window.lighter(112));
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, window.darker(150));
    return palette;
}

}  // namespace

void ApplyApplicationStyle() {
    QApplication::setStyle(new CStyle);
    QApplication::setPalette(MakePalette());
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kControlFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(GetIcon(Icon::Application));
}

}  // namespace vexo
