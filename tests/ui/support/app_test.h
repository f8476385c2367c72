#pragma once

#include <optional>

#include <QAction>

#include "ui/app/main_frame.h"
#include "ui/app/vexo_app.h"
#include "ui/browse/browse.h"
#include "ui/support/ui_test.h"

namespace vexo {

// The whole program on the sample data, with the logo and the title graphics turned off.
class CAppTest : public CUiTest {
protected:
    CAppTest();
    ~CAppTest() override;

    // Ends the program in good order first, if it is running.
    void Start();

    [[nodiscard]] CMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    [[nodiscard]] CBrowse& View() const { return Frame().GetView(); }
    [[nodiscard]] CBrowser& Browser() const { return View().GetBrowser(); }

    [[nodiscard]] QAction& MenuItem(Command command) const;
    // The item must be enabled.
    void Choose(Command command);
    // Goes to the control that has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Opens the entries with these titles one after the other, from the top of the volume.
    void Open(VolumeNumber volume, std::initializer_list<std::string_view> titles);
    // Of the last row of the path, as plain text.
    [[nodiscard]] std::string Title() const;

    std::optional<CVexoApp> m_app;
};

}  // namespace vexo
