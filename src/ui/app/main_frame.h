#pragma once

#include <QMainWindow>

#include "ui/app/context_help.h"

namespace vexo {

class CBrowse;
class CVolumeStatusBar;

// The main window: the menus, the view and the status bar. The catalogue must be open.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame();

    [[nodiscard]] CBrowse& GetView() const { return *m_view; }

    // Runs the frame's own commands and hands the others to the view.
    void OnCommand(Command command);

    // The placement, unless minimised or maximised, and the view's preferences.
    void StorePreferences() const;

signals:
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RestorePlacement();

    CBrowse* m_view;
    CVolumeStatusBar* m_wndStatusBar;
    CContextHelp m_contextHelp;
};

}  // namespace vexo
