#pragma once

#include <QObject>

#include "ui/browse/commands.h"

namespace vexo {

class CBrowse;

// The mode in which the next button clicked, or menu item chosen, shows its help and does not run.
class CContextHelp : public QObject {
public:
    explicit CContextHelp(const CBrowse& view) : m_view(view) {}
    ~CContextHelp() override { Leave(); }

    void Enter();
    // When the mode is on: ends it, shows the command's help and returns true.
    bool Explain(Command command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Leave();

    const CBrowse& m_view;
    bool m_active = false;
};

}  // namespace vexo
