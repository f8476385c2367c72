/*
 * Checks that display preferences survive a restart, which a call of LoadDisplayPreferences stands
 * for, and that unusable values give way to the defaults.
 */
#include "core/base/settings.h"

#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using Settings = CSandboxTest;

TEST_F(Settings, AFirstStartWritesTheDefaults) {
    LoadDisplayPreferences();
    EXPECT_EQ(ReadFile("druvo_u.ini"),
              "[PREFERENCES]\r\nctcolor=0\r\ndicolor=ffff\r\nshcolor=ff00\r\nbkcolor=ffffff\r\n"
              "fontsize=fffffff2\r\n");
    // The upper half is the font size in 16 bits: -14 is FFF2, as -16 is FFF0 in the next test.
    EXPECT_EQ(g_defaultStyle, 0xFFF20400);
    EXPECT_TRUE(HasDefaultColors());
}

TEST_F(Settings, StoredValuesComeBackAndNonsenseDoesNot) {
    SetColor(ColorRole::SearchHighlight, Rgb(255, 0, 255));
    StoreFontSize(-16);
    EXPECT_EQ(g_fontSize, -14) << "only at the next start";
    // Overwritten in memory, so that the stored color can only come back from the file.
    g_searchHighlightColor = kBlack;
    LoadDisplayPreferences();
    EXPECT_EQ(g_searchHighlightColor, 0xFF00FFU);
    EXPECT_EQ(g_defaultStyle, 0xFFF00400);

    WritePreferences({{"fontsize", "7fff"}, {"shcolor", "green"}});
    LoadDisplayPreferences();
    EXPECT_EQ(g_fontSize, -14);
    EXPECT_TRUE(HasDefaultColors());
}

TEST_F(Settings, AFailedWriteIsShown) {
    const CFailingWrites failing(0);
    StoreFontSize(-12);
    EXPECT_THAT(m_prompter.messages, testing::ElementsAre("Error writing file druvo_u.ini"));
}

}  // namespace
}  // namespace vexo
