#include "ui/toolkit/style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

#include "core/base/settings.h"
#include "ui/toolkit/icons.h"

namespace vexo {
namespace {

constexpr int kControlFontPixels = 13;
constexpr QColor kTroughShade(0, 0, 0, 48);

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

    // On our grey the thumb would hardly stand out from the trough.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        for (const SubControl trough : {SC_ScrollBarSubPage, SC_ScrollBarAddPage})
            painter->fillRect(subControlRect(control, option, trough, widget), kTroughShade);
    }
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
