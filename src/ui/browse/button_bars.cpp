/*
 * Builds two rows of buttons and a topic box, and turns clicks and choices into signals without
 * ever changing the browser, which is held as const. The constructor makes the controls once, and
 * buttons that have a command are recorded in one list, which serves both to enable them and to
 * find a button's command. Nothing here watches the browser: ShowVolumeBar has to be called again
 * after the volume changes, FillTopicCombo after the topics change, and UpdateButtons after the
 * state behind the commands changes.
 */
#include "ui/browse/button_bars.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>

#include "ui/toolkit/ansi.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/picture_button.h"

namespace vexo {
namespace {

constexpr int kGroupGap = 4;
constexpr int kTopicCharacters = 26;
constexpr int kTopicRowsShown = 20;

// Buttons touch within a group.
QBoxLayout* GroupRow(std::initializer_list<std::initializer_list<LayoutItem>> groups) {
    // The bar holds one nested row for each group, so the gap applies between groups while the
    // spacing of 0 applies inside them.
    QBoxLayout* bar = Row({});
    bar->setContentsMargins({});
    bar->setSpacing(kGroupGap);
    for (const auto& group : groups) {
        QBoxLayout* row = Row(group);
        row->setSpacing(0);
        bar->addLayout(row);
    }
    // The stretch takes the spare width and keeps the groups together at the start. Whatever is
    // added to the bar after it, as the topic box is, lands at the far end.
    bar->addStretch();
    return bar;
}

QLabel* MakeIconLabel(Icon icon) {
    auto* label = new QLabel;
    label->setPixmap(GetIcon(icon).pixmap(GetIconSize(icon)));
    return label;
}

}  // namespace

// A chapter can have thousands of topics, so their titles are read as they are shown.
class CButtonBars::CTopicModel : public QAbstractListModel {
public:
    CTopicModel(const CBrowser& browser, QObject* parent)
        : QAbstractListModel(parent), m_browser(browser) {}

    // The count is cached and changes only between the begin and end calls, so attached views drop
    // their old rows before they see the new count.
    void Reload() {
        beginResetModel();
        m_count = static_cast<int>(m_browser.GetTopics().size());
        endResetModel();
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return m_count; }

    QVariant data(const QModelIndex& index, int role) const override {
        // The browser can move to another chapter before Reload runs. If m_count is still 300
        // while the browser now has 40 topics, a request for row 100 gets an empty value instead
        // of reading past the end.
        if (role != Qt::DisplayRole || index.row() >= std::ssize(m_browser.GetTopics()))
            return {};
        return ToQString(m_browser.GetTopicTitle(index.row()));
    }

private:
    const CBrowser& m_browser;
    int m_count = 0;
};

CButtonBars::CButtonBars(const CBrowser& browser, QWidget* parent)
    : QWidget(parent), m_browser(browser), m_volumeBar(new QWidget) {
    QLayout* topBar = MakeTopBar();
    // The buttons are created as children of the whole widget. Installing the layout moves them
    // under m_volumeBar, where ShowVolumeBar looks them up and from where they hide together.
    m_volumeBar->setLayout(MakeVolumeBar());
    setLayout(Column({topBar, m_volumeBar}));
    layout()->setContentsMargins({});
    layout()->setSpacing(2);
}

QWidget* CButtonBars::AddButton(BrowseControl id, Icon icon, const QString& caption,
                                std::optional<Command> command) {
    auto* button = new CPictureButton(id, icon, caption, command ? GetPrompt(*command) : "", this);
    button->setEnabled(command.has_value());
    if (command) {
        // Buttons without a command are left out of this list, so UpdateButtons can't enable them.
        m_commandButtons.emplace_back(button, *command);
        // The lambda copies the command, because the parameter is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this,
                [this, command] { emit Clicked(*command); });
    }
    return button;
}

QLayout* CButtonBars::MakeTopBar() {
    return GroupRow({
        {AddButton(kSaveButton, Icon::Save, "Save", Command::Save),
         AddButton(kPrintButton, Icon::Print, "Print", Command::Print)},
        {AddButton(kBackButton, Icon::Back, "Back", Command::Back),
         AddButton(kHistoryButton, Icon::History, "History", Command::History)},
        {AddButton(kPicturesButton, Icon::Pictures, "Pictures", Command::Pictures),
         AddButton(kNotesButton, Icon::Notes, "Notes", Command::Notes),
         AddButton(kBookmarkButton, Icon::Bookmark, "Bookmark", Command::Bookmark)},
        {AddButton(kHierarchyButton, Icon::HideShow, "Hide/Show", Command::Hierarchy),
         AddButton(kSplitButton, Icon::Split, "Split", Command::Split)},
        {AddButton(kSearchButton, Icon::Search, "Search", Command::Search),
         AddButton(kResultsButton, Icon::Results, "Results", Command::Results)},
        {MakeSteppingBlock()},
    });
}

// Columns 0 and 3 hold labels two rows high, columns 1 and 4 an up button above a down button, and
// column 2 is empty and only keeps the two halves apart.
QLayout* CButtonBars::MakeSteppingBlock() {
    auto* block = new QGridLayout;
    block->setSpacing(0);
    block->addWidget(MakeIconLabel(Icon::HitLabel), 0, 0, 2, 1);
    block->addWidget(AddButton(kPrevHitButton, Icon::Up, "", Command::PrevHit), 0, 1);
    block->addWidget(AddButton(kNextHitButton, Icon::Down, "", Command::NextHit), 1, 1);
    block->setColumnMinimumWidth(2, kGroupGap);
    block->addWidget(MakeIconLabel(Icon::WordLabel), 0, 3, 2, 1);
    block->addWidget(AddButton(kPrevWordButton, Icon::Up, "", Command::PrevWord), 0, 4);
    block->addWidget(AddButton(kNextWordButton, Icon::Down, "", Command::NextWord), 1, 4);
    // AddButton returns a plain QWidget, which has no shortcut, so the buttons are looked up again
    // by id. They are still children of this widget, as the block has not been installed yet. The
    // shortcut acts as a click and so takes the same path to Clicked.
    FindControl<QAbstractButton>(*this, kPrevWordButton)->setShortcut(Qt::ALT | Qt::Key_Minus);
    FindControl<QAbstractButton>(*this, kNextWordButton)->setShortcut(Qt::ALT | Qt::Key_Plus);
    return block;
}

QLayout* CButtonBars::MakeVolumeBar() {
    QBoxLayout* bar = GroupRow({
        {AddButton(kInteractionsButton, Icon::Interactions, "Inter", Command::Interactions),
         AddButton(kIndexButton, Icon::MegaIndex, "Index"),
         AddButton(kOrvelIndexButton, Icon::OrvelIndex, "Orvel index")},
        {AddButton(kDrugNamesButton, Icon::DrugNames, "Drug", Command::DrugNames),
         AddButton(kOrvelButton, Icon::Orvel, "Orvel"),
         AddButton(kKeywordsButton, Icon::Keywords, "Key", Command::Keywords),
         AddButton(kDruvoButton, Icon::Druvo, "Druvo"),
         AddButton(kPharmacologicButton, Icon::PharmacologicClass, "Pharm",
                   Command::PharmacologicClass),
         AddButton(kMedlineButton, Icon::Medline, "Medline"),
         AddButton(kTherapeuticButton, Icon::TherapeuticClass, "Therap", Command::TherapeuticClass),
         AddButton(kLabValuesButton, Icon::LabValues, "Lab Values"),
         AddButton(kIndicationsButton, Icon::Indications, "Indic", Command::Indications),
         AddButton(kImprintsButton, Icon::Imprint, "Imprint", Command::Imprints)},
    });

    m_topicLabel = WithId(kTopicLabel, new QLabel(this));
    m_topicCombo = WithId(kTopicCombo, new QComboBox(this));
    // The width comes from a fixed number of characters. Fitting the box to its contents would
    // measure each title and so read them all, which the model is there to avoid.
    m_topicCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_topicCombo->setMinimumContentsLength(kTopicCharacters);
    m_topicCombo->setMaxVisibleItems(kTopicRowsShown);
    // With uniform sizes the popup measures one row and takes the rest to be alike, again without
    // reading all titles. The cast relies on the box having its default list view.
    qobject_cast<QListView*>(m_topicCombo->view())->setUniformItemSizes(true);
    m_topics = new CTopicModel(m_browser, this);
    m_topicCombo->setModel(m_topics);
    // Queued, because opening the topic refills the box that is still reporting it.
    connect(m_topicCombo, &QComboBox::activated, this, &CButtonBars::TopicChosen,
            Qt::QueuedConnection);

    QBoxLayout* topics = Column({m_topicLabel, m_topicCombo});
    topics->setSpacing(0);
    bar->addLayout(topics);
    return bar;
}

void CButtonBars::ShowVolumeBar() {
    const CAnnotatedVolume* volume = m_browser.GetCurrentVolume();
    // Without a volume the number is 0, which must differ from the volume numbers compared below,
    // because a true `drugs` leads to reading through the pointer.
    const VolumeNumber number = volume ? volume->GetNumber() : 0;
    const bool drugs = number == kDrugVolume;
    const bool primaryCare = number == kPrimaryCareVolume || number == kAbstractsVolume;
    // The position of the pharmacologic classes stands for the whole set: if it is 0, all six
    // index buttons below are hidden.
    const bool indexes =
        drugs && volume->GetIndexPosition(IndexPosition::PharmacologicClasses) != 0;

    const auto show = [this](std::initializer_list<BrowseControl> ids, bool visible) {
        for (const BrowseControl id : ids)
            FindControl<QWidget>(*m_volumeBar, id)->setVisible(visible);
    };
    show({kInteractionsButton, kDrugNamesButton, kKeywordsButton, kPharmacologicButton,
          kTherapeuticButton, kIndicationsButton},
         indexes);
    // Imprints have a position of their own, since a volume may have the other indexes without
    // this one. Testing `indexes` first also keeps a null volume from being read.
    show({kImprintsButton}, indexes && volume->GetIndexPosition(IndexPosition::Imprints) != 0);
    show({kOrvelButton, kDruvoButton, kMedlineButton, kLabValuesButton}, primaryCare);
    // With a primary care volume exactly one of these two buttons shows: kIndexButton if the drug
    // volume is found, kOrvelIndexButton if not. With other volumes both are hidden.
    show({kIndexButton}, primaryCare && FindVolume(kDrugVolume));
    show({kOrvelIndexButton}, primaryCare && !FindVolume(kDrugVolume));
    m_topicLabel->setText(drugs ? "Drug topic:" : "Chapter heading:");
    m_volumeBar->setVisible(drugs || primaryCare);
}

void CButtonBars::FillTopicCombo() {
    // The reset discards the box's current choice, so the index is set after it and against the
    // new rows. Setting it from code does not emit activated, so refilling does not come back as
    // TopicChosen.
    m_topics->Reload();
    m_topicCombo->setCurrentIndex(m_browser.GetCurrentTopic());
    m_topicCombo->setEnabled(!m_browser.GetTopics().empty());
}

void CButtonBars::UpdateButtons(const std::function<bool(Command)>& isEnabled) {
    for (const auto& [button, command] : m_commandButtons)
        button->setEnabled(isEnabled(command));
}

// Compares addresses only, so any object may be asked about. A null pointer, a foreign object or a
// button without a command gives nullopt.
std::optional<Command> CButtonBars::GetCommand(const QObject* button) const {
    for (const auto& [candidate, command] : m_commandButtons) {
        if (candidate == button)
            return command;
    }
    return std::nullopt;
}

}  // namespace vexo
