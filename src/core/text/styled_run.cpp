/*
 * Cuts a line's text at its codes into runs of one style, and measures each run to find where the
 * next one starts. Measuring and drawing share this one loop, so their widths agree. The style
 * passed by reference ends as the last code read left it, and the caller can go on from there with
 * the text that follows. Drawing first places the runs, which includes centring, and then paints
 * them.
 */
#include "core/text/styled_run.h"

#include <algorithm>

#include "core/base/settings.h"
#include "core/text/style_font.h"
#include "core/text/text_token.h"

namespace vexo {
namespace {

constexpr Color kLabelColor = Rgb(255, 0, 0);
constexpr Color kLinkColor = Rgb(0, 0, 255);

// Hands `visit` each run, placed one behind the other from `x` on.
template <typename Visit>
void ForEachRun(Canvas& canvas, StyleWord& style, int x, std::string_view text, int count,
                Visit visit) {
    std::string_view characters;
    const auto flush = [&] {
        // Two codes in a row leave nothing between them, and no run is made for that.
        if (characters.empty())
            return;
        const CStyleFont font(canvas, style);
        // Leaves a pixel for the slant of the last letter; the next run starts after it.
        const int overhang = style & SF_ITALIC ? 1 : 0;
        const Size size{font.Measure(characters) + overhang, font.GetMetric().tmHeight};
        visit(StyledRun{characters, style, x, size});
        x += size.width;
        characters = {};
    };

    for (TextToken token = ReadToken(text, 0); token.kind != TextToken::Kind::End;
         token = ReadToken(text, token.next)) {
        // Must come before ApplyToken, because the characters gathered so far belong to the old
        // style.
        if (token.kind != TextToken::Kind::Character)
            flush();
        if (!token.FillsColumn()) {
            style = ApplyToken(token, style, canvas.IsPrinting());
            continue;
        }
        // With a count of 2 and the text "abc", the test finds 2, 1 and then 0, so "c" ends the
        // loop before it joins the run.
        if (count-- <= 0)
            break;
        const std::size_t length = characters.size() + 1;
        // The run is always the last `length` bytes before token.next, which relies on one byte
        // per character and on the flush at each code.
        characters = text.substr(token.next - length, length);
    }
    flush();
}

// Runs come from left to right, so the last one alone decides the width. Measured from `left`, it
// includes any shift from centring.
void GrowToHold(Size& extent, const StyledRun& run, int left) {
    extent.width = run.x + run.size.width - left;
    extent.height = std::max(extent.height, run.size.height + kLineSpacing);
}

// A run 16 pixels high moves by 4, up for SF_SUPER and down for SF_SUB. SF_SUPER wins if both are
// set.
int GetBaselineShift(const StyledRun& run) {
    const int quarter = run.size.height / 4;
    if (run.style & SF_SUPER)
        return -quarter;
    return run.style & SF_SUB ? quarter : 0;
}

}  // namespace

TextColors GetStyleColors(StyleWord style, TextColors plain) {
    // Returns at once, so an inverse run shows neither link colours nor highlights.
    if (style & SF_INVERSE)
        return {plain.back, plain.text};
    TextColors colors = plain;
    if (style & (SF_RED | SF_BLUE))
        colors.text = style & SF_RED ? kLabelColor : kLinkColor;
    // A search hit hides a drug mark on the same run.
    if (style & (SF_HIT | SF_DRUGMARK))
        colors.back = style & SF_HIT ? g_searchHighlightColor : g_drugHighlightColor;
    return colors;
}

Size MeasureStyledRun(Canvas& canvas, StyleWord& style, std::string_view text, int count) {
    Size extent{0, kLineSpacing};
    ForEachRun(canvas, style, 0, text, count,
               [&](const StyledRun& run) { GrowToHold(extent, run, 0); });
    return extent;
}

// Takes the style by value, so that measuring leaves the caller's style as it was.
Size MeasureStyledText(Canvas& canvas, StyleWord style, std::string_view text, int count) {
    return MeasureStyledRun(canvas, style, text, count);
}

Size DrawStyledRun(Canvas& canvas, StyleWord& style, Point corner, std::string_view text, int count,
                   TextColors colors, const Rect& clip) {
    const std::vector<StyledRun> runs = PlaceRuns(canvas, style, corner.x, text, count, clip);
    DrawRuns(canvas, runs, corner.y, colors, clip);
    Size extent{0, kLineSpacing};
    for (const StyledRun& run : runs)
        GrowToHold(extent, run, corner.x);
    return extent;
}

std::vector<StyledRun> PlaceRuns(Canvas& canvas, StyleWord& style, int x, std::string_view text,
                                 int count, const Rect& centerIn) {
    std::vector<StyledRun> runs;
    ForEachRun(canvas, style, x, text, count, [&](const StyledRun& run) { runs.push_back(run); });

    // From the first centred run on, the rest of the line moves as one block, even runs without
    // SF_CENTER, so that none overlap.
    const auto centered = std::ranges::find_if(
        runs, [](const StyledRun& run) { return (run.style & SF_CENTER) != 0; });
    if (centered != runs.end()) {
        const int width = runs.back().x + runs.back().size.width - centered->x;
        // An area from 0 to 200 and a block of width 80 at x 10 give 0 + 60 - 10, a shift of 50. A
        // block too wide for the area would get a negative shift and stays put.
        const int shift = std::max(0, centerIn.left + (centerIn.Width() - width) / 2 - centered->x);
        std::for_each(centered, runs.end(), [shift](StyledRun& run) { run.x += shift; });
    }
    return runs;
}

void DrawRuns(Canvas& canvas, std::span<const StyledRun> runs, int y, TextColors colors,
              const Rect& clip) {
    const bool printing = canvas.IsPrinting();
    // Backgrounds first: a slanted letter reaches into the cell of the next run.
    for (const StyledRun& run : runs) {
        const Color back = GetStyleColors(run.style, colors).back;
        const Rect cell = Rect::At({run.x, y + GetBaselineShift(run)}, run.size);
        if (back != colors.back && !printing)
            canvas.FillRect(cell.Intersected(clip), back);
    }
    for (const StyledRun& run : runs) {
        const Color color = printing ? kBlack : GetStyleColors(run.style, colors).text;
        CStyleFont(canvas, run.style)
            .Draw({run.x, y + GetBaselineShift(run)}, run.characters, color, clip);
    }
}

}  // namespace vexo
