/*
 * Runs the whole program inside a test and steers it through its menu, keyboard and browser. The
 * constructor writes the data location and preferences before Start creates the application, so
 * that InitInstance finds them. The accessors reach through m_app, so Start must come before any
 * of them.
 */
#include "ui/support/app_test.h"

#include <QApplication>

#include "core/base/settings.h"
#include "core/text/plain_text.h"

namespace vexo {

CAppTest::CAppTest() {
    WriteDataLocation(VEXO_SAMPLE_DIR);
    WritePreferences({{kSkipTitlesKey, "TRUE"}});
}

CAppTest::~CAppTest() {
    m_app.reset();
}

void CAppTest::Start() {
    if (m_app)
        m_app->ExitInstance();
    m_app.reset();
    if (!m_app.emplace().InitInstance())
        throw std::runtime_error("the program did not start");
    ShowActive(Frame());
}

QAction& CAppTest::MenuItem(Command command) const {
    return Control<QAction>(Frame(), static_cast<int>(command));
}

void CAppTest::Choose(Command command) {
    EXPECT_TRUE(MenuItem(command).isEnabled()) << "command " << static_cast<int>(command);
    MenuItem(command).trigger();
}

void CAppTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Each title is looked up among the entries that the previous one opened, with markup stripped
// from the row first. The first match wins, and a title that is not listed throws. With no titles
// it stays at position 0.
void CAppTest::Open(VolumeNumber volume, std::initializer_list<std::string_view> titles) {
    Browser().GoToPosition(volume, 0);
    for (const std::string_view title : titles) {
        int index = 0;
        while (index < Browser().GetEntryCount() &&
               MarkupToPlainText(Browser().GetEntryRow(index).title) != title)
            ++index;
        if (index == Browser().GetEntryCount())
            throw std::runtime_error("no entry " + std::string(title));
        Browser().OpenEntry(index);
    }
}

std::string CAppTest::Title() const {
    return MarkupToPlainText(Browser().GetPathRow(Browser().GetPathLength() - 1).title);
}

}  // namespace vexo
