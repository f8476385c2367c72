// Measures and draws one line's worth of document text. A run is a stretch of characters between
// two codes. `count` is a number of columns, not of bytes; codes that directly follow the last
// counted column are still applied to the style handed back.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/text_codes.h"
#include "platform/canvas.h"

namespace vexo {

constexpr int kAllColumns = std::numeric_limits<int>::max();

// What a line is higher than its font.
constexpr int kLineSpacing = 2;

struct TextColors {
    Color text = kBlack;
    Color back = kWhite;

    bool operator==(const TextColors&) const = default;
};

// The colours of a run on a screen, given those of plain text.
[[nodiscard]] TextColors GetStyleColors(StyleWord style, TextColors plain);

Size MeasureStyledRun(Canvas& canvas, StyleWord& style, std::string_view text,
                      int count = kAllColumns);
[[nodiscard]] Size MeasureStyledText(Canvas& canvas, StyleWord style, std::string_view text,
                                     int count = kAllColumns);

// Draws on a background that the caller has filled with `colors.back`; a printer draws in black
// alone. Centred text is centred in `clip`, but never moves left. The width returned counts from
// `corner`.
Size DrawStyledRun(Canvas& canvas, StyleWord& style, Point corner, std::string_view text, int count,
                   TextColors colors, const Rect& clip);

// The two halves of DrawStyledRun, for those who must know where each character stands.

struct StyledRun {
    std::string_view characters;  // lie in the text that was placed
    StyleWord style = 0;
    int x = 0;
    Size size;
};

[[nodiscard]] std::vector<StyledRun> PlaceRuns(Canvas& canvas, StyleWord& style, int x,
                                               std::string_view text, int count,
                                               const Rect& centerIn);
void DrawRuns(Canvas& canvas, std::span<const StyledRun> runs, int y, TextColors colors,
              const Rect& clip);

}  // namespace vexo
