#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace vexo {

enum class Face { Arial, CourierNew };

struct Font {
    Face face = Face::Arial;
    int height = 0;  // of the characters, not of a line
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the implied comparison with 0.
    auto operator<=>(const Font&) const = default;
};

struct Image {
    Size size;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top row first

    [[nodiscard]] Rect GetRect() const { return Rect::At({}, size); }
};

// How the engines measure and draw. The unit is the pixel, on a printer the hundredth of an inch;
// y points down. Nothing is drawn into an empty rectangle.
class Canvas {
public:
    virtual ~Canvas() = default;

    [[nodiscard]] virtual bool IsPrinting() const = 0;

    [[nodiscard]] virtual TextMetric GetTextMetric(const Font& font) = 0;

    // On a screen exactly the sum of the widths of the characters; on a printer, that sum rounded.
    [[nodiscard]] virtual int MeasureText(const Font& font, std::u16string_view text) = 0;

    // `corner` is the top left of the first character's cell. The background is left as it is.
    // A printer does not clip.
    virtual void DrawText(const Font& font, Point corner, std::u16string_view text, Color color,
                          const Rect& clip) = 0;

    virtual void FillRect(const Rect& rect, Color color) = 0;

    virtual void DrawImage(const Image& image, const Rect& source, const Rect& target) = 0;

    // Whatever `draw` puts between the origin and `size` appears stretched onto `target`.
    virtual void DrawStretched(Size size, const Rect& target,
                               const std::function<void()>& draw) = 0;
};

// A black line, one unit wide, along the inside of `rect`.
inline void DrawFrame(Canvas& canvas, const Rect& rect, const Rect& clip) {
    const auto [left, top, right, bottom] = rect;
    for (const Rect& edge :
         {Rect{left, top, right, top + 1}, Rect{left, bottom - 1, right, bottom},
          Rect{left, top, left + 1, bottom}, Rect{right - 1, top, right, bottom}})
        canvas.FillRect(edge.Intersected(clip), kBlack);
}

}  // namespace vexo
