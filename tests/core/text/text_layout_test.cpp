/*
 * Lays text out into lines and checks breaks, places of pictures and the flags that hold lines
 * together. A line is a slice of the source text with its starting style and section, so codes
 * must go to the right line when a word wraps. Characters are 10 by 18 with margins of 6 at the
 * sides and 4 on top, from which the numbers below follow. Paper differs from the screen in keep
 * marks and endless words.
 */
#include "core/text/text_layout.h"

#include <random>

#include "core/base/settings.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/styled_text.h"

namespace vexo {
namespace {

using testing::ElementsAre;

// Ten characters fit.
constexpr int kNarrow = 112;

class Layout : public CSandboxTest {
protected:
    TextLayout LayOut(std::string_view text, int width, const std::vector<Dib>& pictures = {}) {
        return LayOutText(m_canvas, text, pictures, width, CRecordingCanvas::kLineHeight);
    }

    template <typename T>
    static std::vector<T> Column(const TextLayout& layout, T TextLine::*field) {
        std::vector<T> values;
        values.reserve(layout.lines.size());
        for (const TextLine& line : layout.lines)
            values.push_back(line.*field);
        return values;
    }

    CRecordingCanvas m_canvas;
};

TEST_F(Layout, BreaksLines) {
    // "aaaa bbbbb" is exactly ten characters and still fits. A word of twelve runs over the width
    // instead of being cut, and the blank and hyphen in a link's target allow no break.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> want;
    } kCases[] = {
        {"at the last blank that fits", "aaaa bbbbb c dd", {"aaaa bbbbb", "c dd"}},
        {"at hard breaks", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a lone return takes no character along", "a\r5", {"a", "5"}},
        {"behind a hyphen", "aa anti-viral", {"aa anti-", "viral"}},
        {"behind a hyphen before a mark", "aa anti-\1viral", {"aa anti-", "viral"}},
        {"never inside a word", "a bbbbbbbbbbbb c", {"a", "bbbbbbbbbbbb", "c"}},
        {"never inside a term", "aaaa " + Styled(TS_NOBREAK, "b c-dd e"), {"aaaa", "b c-dd e"}},
        {"not for a link's target", "aaaa " + MakeLink("1 1|2-2", "bbbbb"), {"aaaa bbbbb"}},
        {"not at a no-break space", "aaaaaa 5\xA0mg/l", {"aaaaaa", "5\xA0mg/l"}},
        {"with a code cut short", "a\x1C", {"a"}},
    };
    for (const auto& [what, text, want] : kCases) {
        std::vector<std::string> lines;
        for (const TextLine& line : LayOut(text, kNarrow).lines)
            lines.push_back(StripMarkup(line.In(text)));
        EXPECT_EQ(lines, want) << what;
    }
    // Twelve characters and two margins make 132, more than the width asked for.
    EXPECT_EQ(LayOut("a bbbbbbbbbbbb", kNarrow).size, (Size{132, 40}));
}

TEST_F(Layout, GivesAWrappedWordsCodesToItsNewLine) {
    // The \1 and the hit code in front of bbbbbb go to the line it wraps to; left behind, they
    // would give the first line a hit and the wrong section. The style is the one before a line's
    // own codes, so the hit does not show in it.
    const TextLayout layout = LayOut(
        "\1aaaaaa \1" + Styled(TS_HIT, "bbbbbb") + StyleCode(TS_BOLD) + " \1cccccc", kNarrow);
    EXPECT_THAT(Column(layout, &TextLine::section), ElementsAre(0, 1, 2));
    EXPECT_THAT(Column(layout, &TextLine::hasHit), ElementsAre(false, true, false));
    EXPECT_THAT(Column(layout, &TextLine::style),
                ElementsAre(g_defaultStyle, g_defaultStyle, g_defaultStyle | SF_BOLD));
    EXPECT_EQ(layout.firstHitLine, 1);
    EXPECT_EQ(layout.lastHitLine, 1);
}

TEST_F(Layout, FlowsBesideAPictureWhereThereIsRoom) {
    const std::string text = PictureCode('1') + NumberedLines(0, 4);
    const std::vector pictures{MakePicture(150, 40)};

    // Text beside the picture starts at 6 + 150 + 6 = 162. The third line begins at 40, above the
    // picture's end at 44, and the fourth, at 58, is back at the margin.
    const TextLayout wide = LayOut(text, 400, pictures);
    EXPECT_THAT(Column(wide, &TextLine::indent), ElementsAre(162, 162, 162, 6));
    EXPECT_THAT(Column(wide, &TextLine::keepWithNext), ElementsAre(true, true, false, false));
    EXPECT_EQ(wide.pictures.at(0).rect, (Rect{6, 4, 156, 44}));

    // The 88 left beside the picture are too few, so three empty lines cover its height and the
    // text follows below.
    const TextLayout narrow = LayOut(text, 250, pictures);
    EXPECT_THAT(Column(narrow, &TextLine::columns), ElementsAre(0, 0, 0, 1, 1, 1, 1));
    EXPECT_EQ(narrow.size, (Size{162, 130}));
}

// One line ends above the picture's end, so 4 is added below the picture. Three lines end at 4 + 3
// * 18 = 58, past the picture and its frame, and need nothing more.
TEST_F(Layout, LeavesRoomBelowAPictureForItsFrameWhereTheLegendEndsBesideIt) {
    const std::vector pictures{MakePicture(50, 36)};
    EXPECT_EQ(LayOut(PictureCode('1') + "a", 400, pictures).size.height, 4 + 36 + 4);
    EXPECT_EQ(LayOut("a\r\n" + PictureCode('1') + "b", 400, pictures).size.height, 4 + 18 + 36 + 4);
    EXPECT_EQ(LayOut(PictureCode('1') + NumberedLines(0, 3), 400, pictures).size.height, 58);
}

TEST_F(Layout, StacksPicturesAndIgnoresCodesThatNameNone) {
    const std::vector pictures{MakePicture(50, 40), MakePicture(60, 30)};
    // Three empty lines follow a, so b and the second picture start at 4 + 4 * 18 = 76.
    const TextLayout layout =
        LayOut(PictureCode('1') + "a\r\n" + PictureCode('2') + "b", 400, pictures);
    EXPECT_EQ(layout.pictures.at(1).rect, (Rect{6, 76, 66, 106}));
    EXPECT_THAT(Column(layout, &TextLine::columns), ElementsAre(1, 0, 0, 0, 1, 0));

    // No third picture exists, so its code vanishes. A code with 0 or in the middle of a line
    // leaves its digit as text, which makes three columns with the b.
    const TextLayout none = LayOut(
        PictureCode('3') + "a\r\n" + PictureCode('0') + "b" + PictureCode('1'), 400, pictures);
    EXPECT_TRUE(none.pictures.empty());
    EXPECT_THAT(Column(none, &TextLine::columns), ElementsAre(1, 3));
}

TEST_F(Layout, MarksKeepBlocksOnAPrinter) {
    // The 3 holds a, b and c together, and FD, -3 as a signed byte, reaches back over d, e and f.
    // The 5 is ended early by the next mark, so g is tied to h but h to nothing.
    const std::string text = "\x1E\3a\r\nb\r\nc\r\nd\r\ne\r\nf\x1E\xFD\r\n\x1E\5g\r\nh\r\n\x1E\1i";
    EXPECT_THAT(Column(LayOut(text, 400), &TextLine::keepWithNext), testing::Each(false));
    m_canvas.printing = true;
    EXPECT_THAT(Column(LayOut(text, 400), &TextLine::keepWithNext),
                ElementsAre(1, 1, 0, 1, 1, 0, 1, 0, 0));
}

TEST_F(Layout, KeepsALongTextWhole) {
    // Both numbers are beyond 65,535, where a 16-bit field would wrap.
    EXPECT_EQ(LayOut(NumberedLines(0, 70000), 400).lines.back().section, 69999);
    EXPECT_EQ(LayOut(std::string(70000, 'x'), 400).lines.at(0).columns, 70000);
}

TEST_F(Layout, CutsAnEndlessWordForPaperInLinearTime) {
    m_canvas.printing = true;
    // On paper the word is cut, at (1012 - 12) / 10 = 100 characters a line.
    EXPECT_EQ(LayOut(std::string(400'000, 'x'), 1012).lines.size(), 4000U);
}

TEST_F(Layout, EndsAndLosesNoLetterWhateverTheBytesAndTheWidth) {
    constexpr std::string_view kBytes = "xxxx  -|1\r\n\x01\x0C\x14\x15\x19\x1C\x1C\x1E";
    // The fixed seed gives the same texts on every run.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text = round % 2 ? PictureCode('1') : "";
        for (int i = 0; i < 60; ++i)
            text += kBytes[random() % kBytes.size()];
        m_canvas.printing = round % 3 == 0;
        std::string joined;
        // Widths run from -50 to 449, so zero and negative ones are tried too. Blanks and returns
        // may go at a break, which is why just the x are counted.
        for (const TextLine& line : LayOut(text, round - 50, {MakePicture(30, 30)}).lines)
            joined += line.In(text);
        EXPECT_EQ(std::ranges::count(joined, 'x'), std::ranges::count(text, 'x')) << round;
    }
}

}  // namespace
}  // namespace vexo
