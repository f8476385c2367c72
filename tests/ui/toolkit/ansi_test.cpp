/*
 * Checks the conversion between the stored single-byte text and QString, in both directions, and
 * between stored and host line ends.
 */
#include "ui/toolkit/ansi.h"

#include "ui/support/ui_test.h"

namespace vexo {
namespace {

using Ansi = CUiTest;

TEST_F(Ansi, EveryByteComesBackAsItWas) {
    std::string bytes;
    // Starts at 1 because a null character is refused, as the next test shows.
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(ToAnsi(ToQString(bytes)), bytes);
    EXPECT_EQ(ToQString("5 \xB5g \x97"), "5 \u00B5g \u2014");
    // The letter and its combining accent are joined into one character before the conversion.
    EXPECT_EQ(ToAnsi("e\u0301"), "\xE9");
}

TEST_F(Ansi, NamesTheFirstCharacterThatDoesNotFit) {
    char32_t misfit = 0;
    EXPECT_EQ(ToAnsi("a\U0001F48A\u2265", &misfit), std::nullopt);
    // The whole code point, though QString holds it as two units.
    EXPECT_EQ(misfit, U'\U0001F48A');
    EXPECT_EQ(ToAnsi(QString("a") + QChar(0)), std::nullopt);

    EXPECT_EQ(ToAnsiOrTell("5 mg"), "5 mg");
    EXPECT_EQ(ToAnsiOrTell("\u2265 5 mg"), std::nullopt);
    EXPECT_THAT(m_prompter.messages, testing::ElementsAre(testing::HasSubstr("U+2265")));
}

TEST_F(Ansi, ConvertsLineEnds) {
    EXPECT_EQ(ToHostLineEnds("a\r\n\r\nb"), "a\n\nb");
    EXPECT_EQ(ToStoredLineEnds("a\nb\r\n"), "a\r\nb\r\n");
}

}  // namespace
}  // namespace vexo
