/*
 * Checks the conversion of brace codes to control characters, the removal of markup and links, and
 * the splitting of a source file into title and body. Most cases are typed with brace codes and
 * converted first.
 */
#include "core/base/text_codes.h"

#include "core/base/markup_source.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using TextCodes = CSandboxTest;

struct CCase {
    std::string text;
    std::string want;
};

TEST_F(TextCodes, StripMarkupLeavesTheCharacters) {
    const CCase kCases[] = {
        {"{B1}\001bold{B2} \036\003text", "bold text"},
        {"see {H1}11|2a3f|this{H2}.", "see this."},
        {"\031\034 \0351", "\031\034 \0351"},
        {"{G1}m{G2}g", "mg"},
        {"cut {H1}11|2a", "cut "},
        {"cut\034", "cut"},
    };
    for (const auto& [text, want] : kCases)
        EXPECT_EQ(StripMarkup(ConvertBraceCodes(text)), want) << text;
}

TEST_F(TextCodes, ALinkHidesEverythingUpToItsLastBar) {
    const CCase kCases[] = {
        {"{H1}11|2a|3|shown{H2}|", "shown{H2}|"},
        {"{H1}no bar{H2}|", "no bar{H2}|"},
        {"{H1}11|unterminated", "unterminated"},
        {"{H1}11|2a|open, 5 mg {H1}11|2b|next{H2}", "open, 5 mg {H1}11|2b|next{H2}"},
        {"{H1}", ""},
    };
    for (const auto& [source, want] : kCases) {
        const std::string text = ConvertBraceCodes(source);
        // The converted {H1} takes two characters, so the target begins at offset 2. The result is
        // an offset into the whole text.
        EXPECT_EQ(text.substr(SkipLinkTarget(text, 2)), ConvertBraceCodes(want)) << source;
    }
}

TEST_F(TextCodes, SourceFilesGiveATitleAndConvertedText) {
    WriteFile("17.atd", "Heading\r\n{B1}b{B2}{Z14}{Z128}{Z}{X1}{b1}\r\n{open");
    const MarkupSource source = ReadMarkupSource("17.atd");
    EXPECT_EQ(source.title, "Heading ");
    // A size is stored as a negative byte: 14 becomes 256 - 14 = 0xF2, and 128 becomes 0x80. {Z}
    // without a number vanishes, while unknown, lower-case and unclosed codes stay as typed.
    EXPECT_EQ(source.body, "\034\002b\034\002\034\xF2\034\x80{X1}{b1}\r\n{open");

    WriteFile("18.atd", "Only a title");
    EXPECT_EQ(ReadMarkupSource("18.atd").title, "Only a title");
    EXPECT_EQ(ReadMarkupSource("18.atd").body, "");
}

}  // namespace
}  // namespace vexo
