/*
 * Builds the menu bar and keeps it in step with the view. MakeAction turns a command into an
 * action that emits Chosen when triggered; running the command is left to whoever is connected to
 * that signal. What goes through AddItems is also kept in m_items, which UpdateMenuBar walks to
 * enable and check the items, both when the view reports a change and before a top-level menu
 * opens. The window and topic lists are rebuilt on opening instead, and the colour and font size
 * entries stay as they were built.
 */
#include "ui/app/main_menu.h"

#include "core/base/settings.h"
#include "ui/app/preference_menus.h"
#include "ui/browse/browse.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/control_id.h"

namespace vexo {

using enum Command;

CMainMenu::CMainMenu(CBrowse& view, QWidget* parent) : QMenuBar(parent), m_view(view) {
    QMenu* file = AddMenu("&File", {{Notepad, "&Notepad"},
                                    {Save, "&Save...", Qt::CTRL | Qt::Key_S},
                                    {Print, "&Print...", Qt::CTRL | Qt::Key_P},
                                    {PrintSetup, "P&rint Setup..."}});
    file->addSeparator();
    AddItems(file, {{Exit, "E&xit"}});
    AddMenu("&Edit", {{Copy, "&Copy", Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
                      {CopyAll, "Copy a&ll"},
                      {SaveList, "&Save list"},
                      {PrintList, "&Print list"},
                      {Notes, "&Notes..."}});
    AddMenu("&Search", {{Search, "&Search"},
                        {Results, "Search &results"},
                        {NextHit, "&Next match"},
                        {PrevHit, "&Previous match"},
                        {NextWord, "Next &word"},
                        {PrevWord, "Previous wor&d"},
                        {ClearSearch, "&Clear search"}});
    AddMenu("&Navigation", {{Back, "&Back"}, {History, "&History"}, {Bookmark, "Book&mark"}});
    AddMenu("&View", {{ButtonBars, "&Button bars"},
                      {Hierarchy, "&Hierarchy"},
                      {Pictures, "&Pictures && Tables"},
                      {Split, "&Split screen"},
                      {Structure, "3-D Structure"}});
    BuildWindowsMenu();
    BuildPreferencesMenu();
    BuildDruvoMenu();
    // A bare caption in the bar, with no command and no menu behind it. UpdateMenuBar decides when
    // it is there.
    m_primaryCare = addAction("Primary &Care");
    m_primaryCare->setEnabled(false);
    m_helpMenu = AddMenu("&Help", {{HelpContents, "&Contents", Qt::Key_F1},
                                   {HelpSearch, "&Search for help on..."},
                                   {HelpOnHelp, "&How to use help"},
                                   {About, "&About VEXO..."}});
    // This command is in no menu. A shortcut works only for an action that belongs to a widget, so
    // the action is added to the parent.
    parent->addAction(MakeAction({ContextHelp, "", Qt::SHIFT | Qt::Key_F1}, this));

    connect(&view, &CBrowse::StateChanged, this, &CMainMenu::UpdateMenuBar);
    // Must come last, because it uses m_druvoMenu, m_primaryCare and m_helpMenu, which are set
    // above. It also takes out of the bar what does not belong to the current volume.
    UpdateMenuBar();
}

QMenu* CMainMenu::AddMenu(const QString& caption, std::initializer_list<Item> items) {
    QMenu* menu = addMenu(caption);
    connect(menu, &QMenu::aboutToShow, this, &CMainMenu::UpdateMenuBar);
    AddItems(menu, items);
    return menu;
}

QAction* CMainMenu::MakeAction(const Item& item, QObject* owner) {
    auto* action = WithId(static_cast<int>(item.command), new QAction(item.caption, owner));
    // The menu shows the first.
    QList<QKeySequence> keys = {item.shortcut, item.alternate};
    // A shortcut that an item leaves out is an empty sequence here. Notepad ends up with no keys,
    // Save with one and Copy with two.
    keys.removeAll(QKeySequence());
    action->setShortcuts(keys);
    action->setStatusTip(GetPrompt(item.command));
    // The command is copied into the lambda, because `item` may be a temporary that is gone long
    // before the action is triggered.
    connect(action, &QAction::triggered, this,
            [this, command = item.command] { emit Chosen(command); });
    return action;
}

void CMainMenu::AddItems(QMenu* menu, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        // m_items holds bare pointers that each UpdateMenuBar follows, so an action added here
        // must live as long as the menu bar. Entries that get deleted and rebuilt call MakeAction
        // directly.
        m_items.emplace_back(MakeAction(item, menu), item.command);
        menu->addAction(m_items.back().first);
    }
}

void CMainMenu::BuildWindowsMenu() {
    QMenu* menu = AddMenu(
        "&Windows", {{Cascade, "&Cascade"}, {CloseAllWindows, "C&lose all pictures && tables"}});
    // The number of fixed items, two here, is taken once while the menu holds nothing else. On
    // each opening the actions after them are deleted, which also takes them off the menu, and the
    // open windows are listed afresh.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fixedItems = menu->actions().size()] {
        qDeleteAll(menu->actions().sliced(fixedItems));
        ListPictureWindows(menu);
    });
}

void CMainMenu::ListPictureWindows(QMenu* menu) {
    const CPictureWindows& windows = m_view.GetPictureWindows();
    int slot = 0;
    for (QString caption : windows.GetCaptions()) {
        // The caption's own ampersands are doubled first, so that they show as text; only then
        // comes the one that marks the digit as mnemonic. In slot 0 a caption "A & B" becomes "&1
        // A && B".
        caption.replace("&", "&&").prepend(QString("&%1 ").arg(slot + 1));
        QAction* action = MakeAction({FirstWindow + slot, caption}, menu);
        // Only the active window's item is checkable, and therefore checked. The slot goes up
        // after its last use in the round, so the command above and this comparison see the same
        // value.
        action->setCheckable(windows.GetActive() == slot++);
        action->setChecked(action->isCheckable());
        menu->addAction(action);
    }
}

void CMainMenu::BuildPreferencesMenu() {
    QMenu* menu = AddMenu("&Preferences");
    BuildFontSizeMenu(menu);
    BuildColorMenu(menu, "Search highlight color", FirstSearchColor);
    BuildColorMenu(menu, "Drug Interactions highlight color", FirstDrugColor);
    BuildColorMenu(menu, "Content text color", FirstTextColor);
    BuildColorMenu(menu, "Background color", FirstBackColor);
    AddItems(menu, {{DefaultColors, "Default colors"}, {TitleGraphics, "Logo and title graphics"}});
}

void CMainMenu::BuildColorMenu(QMenu* parent, const QString& caption, Command first) {
    QMenu* menu = parent->addMenu(caption);
    for (int choice = 0; choice < kColorChoices; ++choice) {
        // The commands of one colour menu run on from `first` without a gap, so White, choice 7,
        // is `first` + 7. RunPreferenceCommand finds the choice again from that number.
        QAction* action = MakeAction({first + choice, GetColorName(choice)}, menu);
        action->setIcon(GetColorSwatch(choice));
        action->setIconVisibleInMenu(true);
        menu->addAction(action);
    }
}

void CMainMenu::BuildFontSizeMenu(QMenu* parent) {
    QMenu* menu = parent->addMenu("Font size");
    for (int choice = 0; choice < kFontSizeChoices; ++choice) {
        const int size = GetFontSizeChoice(choice);
        QAction* action =
            MakeAction({FirstFontSize + choice, QString("Font size %1").arg(size)}, menu);
        // The item is a sample of its size: the menu bar's font with only the pixel size changed.
        QFont ownSize = font();
        ownSize.setPixelSize(size);
        action->setFont(ownSize);
        menu->addAction(action);
    }
}

void CMainMenu::BuildDruvoMenu() {
    m_druvoMenu = AddMenu("&Druvo", {{DrugNames, "&Drug names"},
                                     {Keywords, "&Keyword index"},
                                     {PharmacologicClass, "Phar&macologic class"},
                                     {TherapeuticClass, "The&rapeutic class"},
                                     {Indications, "Indications for &use"},
                                     {Imprints, "Impri&nt index"}});
    m_topicMenu = m_druvoMenu->addMenu("Drug &Topics");
    // Filled when the parent menu opens, not the submenu: a submenu disabled for want of topics
    // could not be opened, and so would never be filled again.
    connect(m_druvoMenu, &QMenu::aboutToShow, this, &CMainMenu::FillTopicMenu);
    AddItems(m_druvoMenu, {{AboutDruvo, "&About Tobrel's Druvo"}});
    m_druvoMenu->addSeparator();
    AddItems(m_druvoMenu, {{Interactions, "&Interactions tool"},
                           {PrevInteraction, "&Previous interaction"},
                           {NextInteraction, "&Next interaction"},
                           {NavigatorBar, "Interactions tool&bar"},
                           {ClearInteractions, "&Clear interactions"}});
}

void CMainMenu::UpdateMenuBar() {
    for (const auto& [action, command] : m_items) {
        const bool checked =
            command == DefaultColors ? HasDefaultColors() : m_view.IsChecked(command);
        action->setEnabled(m_view.IsEnabled(command));
        // An item shows a mark or nothing, never an empty box.
        action->setCheckable(checked);
        action->setChecked(checked);
    }
    const CVolume* volume = m_view.GetBrowser().GetCurrentVolume();
    const VolumeNumber number = volume ? volume->GetNumber() : 0;
    ShowInMenuBar(m_druvoMenu->menuAction(), number == kDrugVolume);
    ShowInMenuBar(m_primaryCare, number == kPrimaryCareVolume || number == kAbstractsVolume);
}

// A hidden item's mnemonic would still take the keyboard to the menu bar and leave it there, so
// an item that does not belong is taken out of the bar.
void CMainMenu::ShowInMenuBar(QAction* item, bool shown) {
    // Inserting an action that is already in the bar would remove it and put it in again, so
    // nothing is done when the state is right.
    if (shown == actions().contains(item))
        return;
    if (shown)
        insertAction(m_helpMenu->menuAction(), item);
    else
        removeAction(item);
}

void CMainMenu::FillTopicMenu() {
    const CBrowser& browser = m_view.GetBrowser();
    // Topics beyond kMaxDrugTopics are left out of the menu.
    const int count = std::min(static_cast<int>(browser.GetTopics().size()), kMaxDrugTopics);
    // This deletes the old actions too, since MakeAction made the menu their owner.
    m_topicMenu->clear();
    m_topicMenu->setEnabled(count > 0);
    for (int topic = 0; topic < count; ++topic) {
        const QString caption = ToQString(browser.GetTopicTitle(topic)).replace("&", "&&");
        m_topicMenu->addAction(MakeAction({FirstDrugTopic + topic, caption}, m_topicMenu));
    }
}

}  // namespace vexo
