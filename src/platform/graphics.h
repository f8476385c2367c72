// The values that drawing is described in.
#pragma once

#include <cstdint>

namespace vexo {

// Red in the lowest byte, then green, then blue: the form that the user ini file holds.
using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{red} | (Color{green} << 8) | (Color{blue} << 16);
}

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kSilver = Rgb(192, 192, 192);
constexpr Color kNavy = Rgb(0, 0, 128);

struct TextMetric {
    int tmHeight = 0;
    int tmAveCharWidth = 0;
};

}  // namespace vexo
