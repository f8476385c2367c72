// Breaks document text into lines around its inline pictures.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/text_codes.h"
#include "core/text/bitmap.h"
#include "platform/canvas.h"

namespace vexo {

constexpr int kTextTopMargin = 4;
constexpr int kNoLine = -1;

struct TextLine {
    // The line's bytes, without its picture code and without the blank or break that ends it.
    std::size_t start = 0;
    std::size_t end = 0;
    int columns = 0;
    int indent = 0;
    int section = 0;      // the section marks before the line
    StyleWord style = 0;  // in force at its start
    bool hasHit = false;
    bool keepWithNext = false;

    [[nodiscard]] std::string_view In(std::string_view text) const {
        return text.substr(start, end - start);
    }
};

struct PlacedPicture {
    Dib dib;
    int line = 0;
    Rect rect;  // from the layout's top left corner
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<PlacedPicture> pictures;
    Size size;
    int firstHitLine = kNoLine;
    int lastHitLine = kNoLine;
};

// Without text, the layout is the first picture alone. Keep codes count only on a printer.
[[nodiscard]] TextLayout LayOutText(Canvas& canvas, std::string_view text,
                                    std::span<const Dib> pictures, int width, int lineHeight);

}  // namespace vexo
