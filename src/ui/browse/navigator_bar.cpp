/*
 * Steps through the shared list of titles, by two buttons or by picking from a combo box. Each of
 * these moves the browser first and then calls UpdateButtons, which reads the place back from the
 * shared index, so the bar keeps no position of its own. The titles are read afresh at each show.
 */
#include "ui/browse/navigator_bar.h"

#include <array>

#include <QComboBox>

#include "core/browse/navigator.h"
#include "ui/browse/commands.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/picture_button.h"
#include "ui/toolkit/screen.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

constexpr QPoint kFirstPlace(50, 400);
constexpr int kTitleCharacters = 36;

// In the order of NavigatorMode.
constexpr std::array<std::pair<const char*, Icon>, 3> kModes = {{
    {"Mega Index", Icon::MegaIndex},
    {"Orvel Index", Icon::OrvelIndex},
    {"Drug Interactions", Icon::Interactions},
}};

}  // namespace

CNavigatorBar::CNavigatorBar(NavigatorMode mode, CBrowser& browser, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    // The mode is the index: DrugInteractions is 2 and takes the third entry. A value outside the
    // table makes at() throw.
    const auto [caption, icon] = kModes.at(static_cast<std::size_t>(mode));
    setWindowTitle(caption);
    auto* modeButton = new CPictureButton(kModeButton, icon, "", caption, this);
    modeButton->setEnabled(mode == NavigatorMode::DrugInteractions);
    // Queued, so that receivers run from the event loop once the button has finished handling its
    // click.
    connect(modeButton, &QAbstractButton::clicked, this, &CNavigatorBar::InteractionToolRequested,
            Qt::QueuedConnection);

    const auto addStep = [&](int id, Icon picture, Command command, Direction direction) {
        auto* button = new CPictureButton(id, picture, "", GetPrompt(command), this);
        // The direction is copied because the parameter is gone by the time of the click; the
        // browser is held by reference and must outlive the bar.
        connect(button, &QAbstractButton::clicked, this, [this, &browser, direction] {
            Navigate(browser, direction);
            UpdateButtons();
        });
        return button;
    };
    m_btnPrev =
        addStep(kPreviousButton, Icon::Previous, Command::PrevInteraction, Direction::Backward);
    m_btnNext = addStep(kNextButton, Icon::Next, Command::NextInteraction, Direction::Forward);

    m_comboTitles = WithId(kTitlesCombo, new QComboBox(this));
    m_comboTitles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboTitles->setMinimumContentsLength(kTitleCharacters);
    // Unlike currentIndexChanged, activated comes only from the user's choice, so refilling the
    // combo or setting its index does not navigate.
    connect(m_comboTitles, &QComboBox::activated, this, [this, &browser](int index) {
        NavigateTo(browser, index);
        UpdateButtons();
    });

    setLayout(Row({modeButton, m_btnPrev, m_btnNext, m_comboTitles}));
    layout()->setContentsMargins(2, 2, 2, 2);
    layout()->setSpacing(2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Needs the finished layout, since sizeHint() is computed from it.
    move(PullRectOntoScreen({kFirstPlace, sizeHint()}).topLeft());
}

void CNavigatorBar::UpdateButtons() {
    m_btnPrev->setEnabled(CanNavigate(Direction::Backward));
    m_btnNext->setEnabled(CanNavigate(Direction::Forward));
    m_comboTitles->setCurrentIndex(g_navIndex);
}

void CNavigatorBar::showEvent(QShowEvent* /*event*/) {
    m_comboTitles->clear();
    for (const std::string& title : g_navTitles)
        m_comboTitles->addItem(GetPlainRowText(title));
    // Must follow the filling: the first item added to an empty combo becomes current, whatever
    // the shared index says.
    UpdateButtons();
}

}  // namespace vexo
