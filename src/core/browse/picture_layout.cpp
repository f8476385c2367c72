/*
 * Works out how large a picture window's content is, how much of it shows and which scroll bars it
 * needs, and shortens captions to fit. Figures and tables choose their text width differently,
 * after which both pass through the same fitting to the room. The pane is laid out along the way,
 * so it is left with the last flow tried.
 */
#include "core/browse/picture_layout.h"

#include <algorithm>

#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr int kMargin = 6;
constexpr int kMinLegendWidth = 120;
// A picture that leaves no more of the screen's width has its legend below it.
constexpr int kNoRoomBeside = 100;
constexpr int kUnwrappedWidth = 0x7FFF;

constexpr std::size_t kMaxCaption = 74;
constexpr std::string_view kEllipsis = "...";

Size LayOutFigure(CTextPane& pane, const PictureItem& item, const PictureRoom& room,
                  bool legendBelow) {
    const int pictureWidth = item.picture->size.width;
    int width = pictureWidth;
    // In a room 800 wide, a picture of 200 gets a legend of the same width beside it, 406 in all;
    // one of 80 gets the minimum, 206 in all; one of 750 has the legend below.
    if (!legendBelow && pictureWidth < room.max.width - kNoRoomBeside)
        width += kMargin + std::max(pictureWidth, kMinLegendWidth);
    width = std::max(std::min(width, room.max.width), room.minWidth);

    Size size = pane.Layout(item.text, {item.picture}, width - 2 * kMargin);
    // Text that is too tall is flowed again at the greatest width, less a scroll bar that may
    // still be needed.
    if (size.height > room.max.height)
        size = pane.Reflow(room.max.width - 2 * kMargin - room.scrollBarExtent);
    return {std::max(size.width, pictureWidth + 2 * kMargin), size.height};
}

Size LayOutTable(CTextPane& pane, const std::string& text, const PictureRoom& room) {
    if (text.starts_with(StyleCode(TS_FIXED)))
        return pane.Layout(text, {}, kUnwrappedWidth);

    const Size wide = pane.Layout(text, {}, room.max.width - 2 * kMargin);
    // Takes the smallest of three limits: the width above the minimum, half the excess of width
    // over height, and the spare height plus one. For a 600 by 200 layout with minimum width 150
    // and maximum height 500 these are 450, 200 and 301, so the text is reflowed at 400.
    const int narrowing = std::min({wide.width - room.minWidth, (wide.width - wide.height + 1) / 2,
                                    room.max.height - wide.height + 1});
    return narrowing > 0 ? pane.Reflow(wide.width - narrowing) : wide;
}

}  // namespace

PictureLayout LayOutPicture(CTextPane& pane, const PictureItem& item, const PictureRoom& room,
                            bool legendBelow) {
    Size content = item.picture ? LayOutFigure(pane, item, room, legendBelow)
                                : LayOutTable(pane, item.text, room);
    content.width = std::max(content.width, room.minWidth);

    // Either bar takes room, which can call for the other.
    const auto less = [&](int extent, bool bar) {
        return extent - (bar ? room.scrollBarExtent : 0);
    };
    const bool tooWide = content.width > room.max.width;
    // Content of 490 by 450 in a room of 500 by 400 with bars of 16 needs a vertical bar, which
    // leaves 484 of width and so calls for a horizontal one too; the view becomes 484 by 384.
    const bool vertBar = content.height > less(room.max.height, tooWide);
    const bool horzBar = content.width > less(room.max.width, vertBar);
    const Size view{std::min(content.width, less(room.max.width, vertBar)),
                    std::min(content.height, less(room.max.height, horzBar))};
    return {content, view, vertBar, horzBar};
}

std::string ShortenCaption(std::string caption, const std::function<bool(std::string_view)>& fits) {
    while (caption.size() > kEllipsis.size() + 1 &&
           (caption.size() > kMaxCaption || !fits(caption))) {
        // Starting before any earlier ellipsis makes each pass shorter, so the loop ends: "Figure
        // 3 Heart" becomes "Figure 3..." and then "Figure...".
        std::size_t cut = caption.size() - kEllipsis.size() - 1;
        while (cut > 0 && caption[cut] != ' ' && !IsPunct(caption[cut]))
            --cut;
        caption.replace(cut, std::string::npos, kEllipsis);
    }
    return caption;
}

}  // namespace vexo
