#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "core/notes/user_lists.h"
#include "core/volume/catalog.h"
#include "platform/process.h"

namespace vexo {

class CMainFrame;

// Starts and ends the program, in the current directory. It needs a QApplication and a prompter.
class CVexoApp : public QObject {
public:
    CVexoApp();
    ~CVexoApp() override;

    // Brings up the main window. False, after telling the user, when the current directory cannot
    // be written to or another copy is running here.
    [[nodiscard]] bool InitInstance();
    // Writes what the user has changed.
    void ExitInstance();
    // The same at any stage of start-up, with a last offer to save or print the lists.
    void OnFatalExit();

    // Null before InitInstance.
    [[nodiscard]] CMainFrame* GetMainFrame() const { return m_frame.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadPreferences();

    CDirectoryLock m_lock;
    std::optional<CUserLists> m_userLists;
    std::optional<CVolumeCatalog> m_volumeCatalog;
    std::unique_ptr<CMainFrame> m_frame;
    // Those that were up when a fatal error struck.
    std::optional<QWidgetList> m_frozenWindows;
};

}  // namespace vexo
