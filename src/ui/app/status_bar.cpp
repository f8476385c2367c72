/*
 * Shows a line of hint text and, beside it, a button for each of the first nine volumes. The
 * constructor builds the buttons once, so the volumes must be loaded before it runs. A button does
 * not switch volume itself: it emits VolumeClicked with a pointer it has kept, so the volumes must
 * also outlive the bar.
 */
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

// Short enough for the longest hint to fit beside the panes in the narrowest window. Any other
// volume has its icon alone, and its name as the hint.
QString GetLabel(VolumeNumber volume) {
    switch (volume) {
        case kPrimaryCareVolume: return "Orvel";
        case kDrugVolume: return "Druvo";
        case kAbstractsVolume: return "Medline";
        default: return {};
    }
}

}  // namespace

CVolumeStatusBar::CVolumeStatusBar(QWidget* parent) : QStatusBar(parent), m_message(new QLabel) {
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    setSizeGripEnabled(false);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setIndent(2);
    // With its width ignored, a long hint is cut off and does not force the window wider.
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
        const Icon icon = GetVolumeIcon(volume->GetNumber());
        auto* pane = WithId(volume->GetNumber(), new QToolButton(this));
        pane->setAutoRaise(true);
        // A click must not take the keyboard focus away from the view.
        pane->setFocusPolicy(Qt::NoFocus);
        pane->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pane->setIcon(GetIcon(icon));
        pane->setIconSize(GetIconSize(icon));
        pane->setText(GetLabel(volume->GetNumber()));
        // Hovering sends this as a StatusTip event, which CMainFrame passes to SetHintText.
        pane->setStatusTip(GetPlainRowText(volume->GetName()));
        connect(pane, &QToolButton::clicked, this,
                [this, clicked = volume.get()] { emit VolumeClicked(clicked); });
        addPermanentWidget(pane);
    }
}

}  // namespace vexo
