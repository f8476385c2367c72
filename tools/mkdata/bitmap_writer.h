#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"

namespace vexo::mkdata {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Color> palette;
    // One palette index for each pixel, the top row first.
    std::string pixels;
};

// A bitmap file of 4 bits a pixel for up to 16 colours, else of 8. LzariEncode makes it a .lz4 or
// .lz8 file.
[[nodiscard]] std::string MakeBitmapFile(const IndexedImage& image);

}  // namespace vexo::mkdata
