/*
 * Follows a search statement from text to program. Tokenize cuts it into words, operators,
 * brackets and quotes, by other rules for names, and ParseQuery orders the tokens as postfix
 * steps. Words with a star are looked up in the open data set, so the parser tests need one. The
 * record of a recent statement is tested alone, as text and back.
 */
#include "core/search/query_parser.h"
#include "search_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using testing::ElementsAre;

// Digits in front of a word, words of digits alone and leading stars fall away: "5fu 12 *card*x"
// leaves fu and card*x.
TEST(Tokenizer, CutsWords) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Heart AND (b12 / android) Not x", "Heart & ( b12 | android ) ~ x"},
        {"a&b|c~d, e-f", "a & b | c ~ d e f"},
        {"5fu 12 *card*x", "fu card*x"},
        {"'weaver's knee\"", "\" weaver's knee \""},
        // An apostrophe that ends a word closes a phrase that one opened, and is left out
        // elsewhere.
        {"'butter' 'bread the butter'", "\" butter \" \" bread the butter \""},
        {"weavers' rock''n o'* 'b12'", "weavers rock''n o'* \" b12 \""},
        {"\"farmers' lung\" or patients'", "\" farmers lung \" | patients"},
        {"('fever')and 'hicc*'' not''", "( \" fever \" ) & \" hicc* \" ~"},
        {"'it\"s' \"it's\" ' x", "\" it \" s \" it's \" \" x"},
        {"Sj\xF6gren 2\xD7x", "Sj\xF6gren x"},
    };
    for (const auto& [statement, want] : kCases)
        EXPECT_EQ(Join(Tokenize(statement, SearchArea::TitlesOnly).tokenTexts), want);
    EXPECT_THAT(Tokenize("a or (b)", SearchArea::TitlesAndText).words, ElementsAre("a", "b"));
}

// A bare name gets a separate star, "smith *", one with a blank gets it attached, "jones t*", and
// one that ends in a star stays as it is. Just the words and, or and not are operators here; & and
// brackets only part names. A name is cut at 60 characters.
TEST(Tokenizer, CutsNames) {
    const std::pair<std::string, std::string> kCases[] = {
        {"smith, jones t , mar*", "smith * jones t* mar*"},
        {"smith AND o'tarn or 7 pike-hollis not x and",
         "smith * & o'tarn * | pike-hollis * ~ x * &"},
        {"van anders or de orme, le notte", "van anders* | de orme* le notte*"},
        {"smith and not jones", "smith * ~ jones *"},
        // Where a name would start, the words are operators.
        {"quill or not wren", "quill * | ~ wren *"},
        {"not quill, OR and-rew, notley", "~ quill * | and-rew * notley *"},
        {"norton or andrews, ortiz and not-x, o'tarn, or*",
         "norton * | andrews * ortiz * & not-x * o'tarn * or*"},
        {"(smith & \"jones\")", "smith * jones *"},
        {std::string(70, 'x'), std::string(60, 'x') + " *"},
    };
    for (const auto& [statement, want] : kCases)
        EXPECT_EQ(Join(Tokenize(statement, SearchArea::Authors).tokenTexts), want);
}

using QueryParser = CDataSetTest;

TEST_F(QueryParser, MakesAProgramOfAnyStatement) {
    // These are the words a star can match: ca*s becomes cat, catch and cats joined by or, its s
    // ignored, while zzz* matches nothing and stays as typed.
    OpenDataSet({.volumes = {{.number = 16, .entries = {Document("cat catch cats")}}}});
    // Not binds tighter than and, which binds tighter than or: "p or q and r not s" ends in ~ & |.
    // Operators that lack an operand drop out, and open brackets close at the end. Nineteen
    // brackets and the a make 20 tokens, and what follows them has no effect.
    const std::pair<std::string, std::string> kCases[] = {
        {"p or q and r not s", "p q r s ~ & |"},
        {"a not b not c", "a b ~ c ~"},
        {"a (b or c) d", "a b c | & d &"},
        {"not a & | b) c", "a b & c &"},
        {"a and not b", "a b ~"},
        {"a or b and", "a b |"},
        {"(a or) not (b or (c", "a b c | ~"},
        {"() a not (()) or b", "a b |"},
        {"a \"b c\" or \"d", "a [b c] & [d] |"},
        {"a \"\"", "a [] &"},
        {"\"a and (b) ca*\"", "[a b ca*]"},
        {"x ca*s not y", "x cat catch | cats | y ~ &"},
        {"zzz* not y", "zzz* y ~"},
        {std::string(19, '(') + "a) or b", "a"},
        {"& ) (", ""},
    };
    for (const auto& [statement, want] : kCases) {
        const QueryProgram program =
            ParseQuery(Tokenize(statement, SearchArea::TitlesAndText).tokenTexts,
                       SearchArea::TitlesAndText, QueryTokenType::And);
        const auto describe = [&](const QueryStep& step) -> std::string {
            // A step holds a range of the program's word list, so the phrase [b c] is one step
            // over two words.
            const std::string words =
                Join(std::span(program.words).subspan(step.firstWord, step.wordCount),
                     [](const QueryToken& word) { return word.text; });
            switch (step.type) {
                case QueryTokenType::And: return "&";
                case QueryTokenType::Or: return "|";
                case QueryTokenType::Not: return "~";
                case QueryTokenType::Quote: return '[' + words + ']';
                default: return words;
            }
        };
        EXPECT_EQ(Join(program.postfix, describe), want) << statement;
    }
}

// A bracket starts afresh, so the not in "a and (not b)" counts as at the start. Of several stray
// ones the first is reported, as in "not a or not b". A not inside quotes, or with no operand
// behind it, is not stray.
TEST_F(QueryParser, MarksANotWithNothingToExcludeFrom) {
    OpenDataSet({.volumes = {{.number = 16, .entries = {Document("cat")}}}});
    using enum StrayNot;
    const std::pair<const char*, StrayNot> kCases[] = {
        {"not a", AtStart},
        {"a or not b", AfterOr},
        {"a and (not b)", AtStart},
        {"a not not b", AfterNot},
        {"() not a", AtStart},
        {"zzz* or not a", AfterOr},
        {"a or and not b", AfterOr},
        {"not a or not b", AtStart},
        {"a and not b", None},
        {"(a) not b", None},
        {"a not (b)", None},
        {"\"not a\"", None},
        {"a not", None},
        {"a \"b\" not c", None},
    };
    const std::pair<const char*, StrayNot> kNameCases[] = {
        {"not quill", AtStart},    {"quill or not wren", AfterOr}, {"quill not not wren", AfterNot},
        {"quill, not wren", None}, {"quill and not wren", None},
    };
    const auto check = [](std::span<const std::pair<const char*, StrayNot>> cases,
                          SearchArea area) {
        for (const auto& [statement, stray] : cases) {
            const QueryProgram program =
                ParseQuery(Tokenize(statement, area).tokenTexts, area, QueryTokenType::Or);
            EXPECT_EQ(program.strayNot, stray) << statement;
        }
    };
    check(kCases, SearchArea::TitlesAndText);
    check(kNameCases, SearchArea::Authors);
}

// A bar parts the fields, so one inside the statement is written as a slash and does not come
// back. Proximity is kept as typed, "7x", and becomes 7 in the parameters. Numbers out of range
// and missing fields take their defaults.
TEST(RecentStatements, KeepTheirFieldsApart) {
    RecentStatement recent{"a | b", SearchWithin::Proximity, SearchArea::CaptionsOnly, "7x", false};
    EXPECT_EQ(FormatRecentStatement(recent), "a / b|3|2|7x|0");
    recent.statement = "a / b";
    EXPECT_EQ(ParseRecentStatement("a / b|3|2|7x|0"), recent);
    EXPECT_EQ(recent.GetParameters().proximity, 7);
    EXPECT_EQ(ParseRecentStatement("a|4|-1"), RecentStatement{"a"});
}

}  // namespace
}  // namespace vexo
