#pragma once

#include <vector>

#include <QMenuBar>

#include "ui/browse/commands.h"

namespace vexo {

class CBrowse;

// The menu bar. Its items carry their commands' numbers and follow the state of the view.
class CMainMenu : public QMenuBar {
    Q_OBJECT

public:
    CMainMenu(CBrowse& view, QWidget* parent);

signals:
    void Chosen(vexo::Command command);

private:
    struct Item {
        Command command;
        QString caption;
        QKeySequence shortcut;
        QKeySequence alternate;
    };

    QMenu* AddMenu(const QString& caption, std::initializer_list<Item> items = {});
    QAction* MakeAction(const Item& item, QObject* owner);
    void AddItems(QMenu* menu, std::initializer_list<Item> items);
    void BuildWindowsMenu();
    void ListPictureWindows(QMenu* menu);
    void BuildPreferencesMenu();
    void BuildColorMenu(QMenu* parent, const QString& caption, Command first);
    void BuildFontSizeMenu(QMenu* parent);
    void BuildDruvoMenu();

    void UpdateMenuBar();
    void ShowInMenuBar(QAction* item, bool shown);
    void FillTopicMenu();

    CBrowse& m_view;
    // The items that are always there.
    std::vector<std::pair<QAction*, Command>> m_items;
    QMenu* m_druvoMenu = nullptr;
    QMenu* m_topicMenu = nullptr;
    QAction* m_primaryCare = nullptr;
    QMenu* m_helpMenu = nullptr;
};

}  // namespace vexo
