/*
 * Checks how marked-up text becomes plain text, how it gains highlights and how an item's citation
 * is built. Most cases are typed with brace codes, which ConvertBraceCodes turns into the control
 * bytes that the other functions read. Search marks must come off or be replaced without touching
 * drug marks and terms. Citations need a data set, in which an alias gives one document a second
 * place.
 */
#include "core/text/plain_text.h"

#include "core/base/markup_source.h"
#include "core/text/citation.h"
#include "core/text/highlight.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;

struct CCase {
    std::string text;
    std::string want;
};

// Letters in {G1} are symbols: m turns into the micro sign, and others are spelled out. A
// superscript gets a caret after 10, which would otherwise read 10-3. Octal escapes end after
// three digits, so "\03515 mg" is one code byte, the picture digit 1 and "5 mg".
TEST(PlainText, KeepsTheMeaningAndDropsTheCodes) {
    const CCase kCases[] = {
        {"50 {G1}m{G2}g", "50 \xB5g"},
        {"{G1}a D{G2}-wave", "(alpha) (Delta)-wave"},
        {"{G1}\xB3 2.5 \xB1 1 \xB4 -3\xB0\xAE{G2}", ">= 2.5 \xB1 1 \xD7 -3\xB0->"},
        {"QT/{G1}\xD6{G2}RR", "QT/(square root)RR"},
        {"{G1}{B1}\001m{B2}{G2}g", "\xB5g"},
        {"{G1}m\034\026m", "\xB5m"},
        {"{R1}NOz{R2}", "(male)(female)"},
        {"10{P1}-3{P2} per m{P1}2{P2}", "10^-3 per m2"},
        {"see {H1}11|2a|3|this{H2}.", "see this."},
        {"\03515 mg\036\003\r\n\031\034\031x\002\t", "5 mg\r\nx\t"},
        {"cut\034", "cut"},
        // What the pane draws: a picture code only where a paragraph starts, a quoted line end
        // as a blank.
        {"Mid \0351 line code", "Mid 1 line code"},
        {"one\r\n\0352two \0353", "one\r\ntwo 3"},
        {"\0351\0352 after a picture", "2 after a picture"},
        {"a\031\rb\031\n\031\tc", "a b  c"},
    };
    for (const auto& [text, want] : kCases)
        EXPECT_EQ(MarkupToPlainText(ConvertBraceCodes(text)), want) << text;
    // The text may start inside a symbol stretch, which the style passed in tells.
    EXPECT_EQ(MarkupToPlainText(ConvertBraceCodes("m{G2}g"), SF_SYMBOL), "\xB5g");
}

// Shows the marks: [hit], <drug>, ~ for the no-break code.
std::string Visible(std::string_view marked) {
    std::string text;
    StyleWord style = 0;
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] != TC_STYLE) {
            text += marked[at];
            continue;
        }
        const char code = marked[++at];
        // Toggled before the tests below, so a bit that is now set means the mark opens.
        style = ToggleStyleBit(code, style);
        if (code == TS_HIT)
            text += style & SF_HIT ? '[' : ']';
        else if (code == TS_DRUGMARK)
            text += style & SF_DRUGMARK ? '<' : '>';
        else if (code == TS_NOBREAK)
            text += '~';
    }
    return StripMarkup(text);
}

TEST(Highlight, MarksWordsDrugsAndTerms) {
    const std::vector<std::string> words = {"heart", "quill a"};
    // The underscore stands for a blank. "insulin" alone is marked too, but "insulins" and the
    // single letter a are not.
    const std::vector<std::string> drugs = {"insulin_lispro", "a"};
    // Search words are marked behind a \001 byte: of "\001Heart, heart" just the first is a hit.
    // Drug names need none.
    const CCase kCases[] = {
        {"\001Heart, heart \001hearts \001heart", "[Heart], heart hearts [heart]"},
        // As the index cuts words: "heart's" is a word of its own, "heart'" is heart.
        {"\001heart's \001heart''s \001heart' \001heart'", "heart's heart''s [heart]' [heart]'"},
        {"\001insulin \001Lispro, insulin zinc, a insulins",
         "<insulin Lispro>, <insulin> zinc, a insulins"},
        {"\xABTable 1\xBB", "~\xABTable 1\xBB~"},
        {"\xBB x \xAB y\r\nz\xBB", "\xBB x \xAB y\r\nz\xBB"},
        {"{G1}\xBB insulin{G2}\001heart", "\xBB insulin[heart]"},
    };
    for (const auto& [text, want] : kCases) {
        const std::string marked = MarkHighlights(ConvertBraceCodes(text), words, drugs);
        EXPECT_EQ(Visible(marked), want);
        // Taking the marks off must give the same text as marking with no search words at all.
        EXPECT_EQ(RemoveSearchMarks(marked), MarkHighlights(ConvertBraceCodes(text), {}, drugs));
        const std::vector<std::string> before = {"hearts"};
        EXPECT_EQ(RemarkSearchWords(MarkHighlights(ConvertBraceCodes(text), before, drugs), words),
                  marked);
    }
    // What only looks like a mark is text.
    EXPECT_EQ(RemoveSearchMarks("\x19\x1C\x08x\x1C\x08y\x1C\x08"), "\x19\x1C\x08xy");
    // The target holds "ace", the first part of a drug name, and a mark inside it would alter the
    // link.
    const std::string link = ConvertBraceCodes("{H1}11|ace|this{H2}");
    EXPECT_EQ(MarkHighlights(link, words, std::vector<std::string>{"ace_inhibitors"}), link);
    EXPECT_EQ(Visible(MarkTitleHighlights("Quill AB; de Quill A. Quill A", words)),
              "[Quill A]B; de Quill A. [Quill A]");
}

using Citation = CDataSetTest;

// Heart has a source, so the path to outlook stops there and leaves out Deeper. The alias has no
// source above it and is cited under Drug, with the title of its target.
TEST_F(Citation, EndsAtTheFirstSourcedLevelAndCitesAnAliasWhereItStands) {
    Entry chapter = Heading("Heart", {Heading("Deeper", {Document("Outlook", "", "outlook")})});
    chapter.source = "Handbook";
    Entry alias = Alias("outlook");
    alias.label = "alias";
    const Entry drug = Heading("Drug", {Document("Dose", "", "dose"), alias});
    OpenDataSet({.volumes = {{16, "Book", {Heading("Unit", {chapter}), drug}}}});

    const auto cite = [&](const char* label) {
        std::string text;
        AppendCitation(text, Item(16, label), *FindVolume(16));
        return StripMarkup(text);
    };
    EXPECT_EQ(cite("dose"), "Book\r\nDrug\r\nDose\r\n");
    EXPECT_EQ(cite("outlook"), "Book\r\nUnit\r\nHeart\r\nSOURCE: Handbook\r\nSECTION: Outlook\r\n");
    EXPECT_EQ(cite("alias"), "Book\r\nDrug\r\nOutlook\r\n");
}

// Output starts at the first line that differs and ends with a blank line; without a difference it
// is empty. "Insulin Lispro" begins like "Insulin", yet the whole line is written again.
TEST_F(Citation, ChangedLinesAreWholeLines) {
    const std::string header = "Book\r\nInsulin\r\nDose\r\n";
    const CCase kCases[] = {
        {"", header + "\r\n"},
        {header, ""},
        {"Book\r\nInsulin Lispro\r\nDose\r\n", "Insulin\r\nDose\r\n\r\n"},
        {"Book\r\nInsulin\r\n", "Dose\r\n\r\n"},
        {header + "Adults\r\n", ""},
        {"Book\r\nInsulin\r\nDosage\r\n", "Dose\r\n\r\n"},
    };
    for (const auto& [previous, want] : kCases) {
        std::string text;
        AppendChangedLines(text, previous, header);
        EXPECT_EQ(text, want) << previous;
    }
}

}  // namespace
}  // namespace vexo
