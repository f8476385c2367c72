#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/browse/browser.h"
#include "ui/browse/commands.h"
#include "ui/toolkit/icons.h"

class QComboBox;
class QLabel;

namespace vexo {

// The two rows of buttons above the lists. The lower one, with the topic box, depends on the
// volume.
class CButtonBars : public QWidget {
    Q_OBJECT

public:
    // The browser must outlive the bars.
    CButtonBars(const CBrowser& browser, QWidget* parent);

    void ShowVolumeBar();
    void FillTopicCombo();
    void UpdateButtons(const std::function<bool(Command)>& isEnabled);

    // The command of a button of these bars.
    [[nodiscard]] std::optional<Command> GetCommand(const QObject* button) const;

signals:
    void Clicked(vexo::Command command);
    void TopicChosen(int topic);

private:
    class CTopicModel;

    // A button without a command stays disabled.
    QWidget* AddButton(BrowseControl id, Icon icon, const QString& caption,
                       std::optional<Command> command = std::nullopt);
    QLayout* MakeTopBar();
    QLayout* MakeSteppingBlock();
    QLayout* MakeVolumeBar();

    const CBrowser& m_browser;
    std::vector<std::pair<QWidget*, Command>> m_commandButtons;
    QWidget* m_volumeBar;
    QLabel* m_topicLabel = nullptr;
    QComboBox* m_topicCombo = nullptr;
    CTopicModel* m_topics = nullptr;
};

}  // namespace vexo
