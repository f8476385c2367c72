#include "ui/app/status_bar.h"

#include <algorithm>
#include <span>

#include <QLabel>
#include <QToolButton>

#include "ui/toolkit/control_id.h"
#include "ui/toolkit/icons.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

constexpr std::size_t kMaxVolumePanes = 9;
constexpr int kFontPixels = 11;
// What the panes' names share; the longest hint fits beside them in the narrowest window.
constexpr int kNamesWidth = 222;

}  // namespace

CVolumeStatusBar::CVolumeStatusBar(QWidget* parent) : QStatusBar(parent), m_message(new QLabel) {
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    setSizeGripEnabled(false);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setIndent(2);
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_message, 1);
    SetHintText({});
    SetVolumePanes();
}

void CVolumeStatusBar::SetHintText(const QString& hint) {
    m_message->setText(hint.isEmpty() ? "For Help, press F1" : hint);
}

QString CVolumeStatusBar::GetHintText() const {
    return m_message->text();
}

void CVolumeStatusBar::SetVolumePanes() {
    const std::size_t count = std::min(GetVolumes().size(), kMaxVolumePanes);
    if (count < 2)
        return;
    for (const auto& volume : std::span(GetVolumes()).first(count)) {
        const QString name = GetPlainRowText(volume->GetName());
        const Icon icon = GetVolumeIcon(volume->GetNumber());
        auto* pane = WithId(volume->GetNumber(), new QToolButton(this));
        pane->setAutoRaise(true);
        pane->setFocusPolicy(Qt::NoFocus);
        pane->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pane->setIcon(GetIcon(icon));
        pane->setIconSize(GetIconSize(icon));
        pane->setText(fontMetrics()
                          .elidedText(name, Qt::ElideRight, kNamesWidth / static_cast<int>(count))
                          .replace("&", "&&"));
        pane->setStatusTip(name);
        connect(pane, &QToolButton::clicked, this,
                [this, clicked = volume.get()] { emit VolumeClicked(clicked); });
        addPermanentWidget(pane);
    }
}

}  // namespace vexo
