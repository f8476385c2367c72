// Fitting a picture window to its content and to the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/browse/picture_item.h"
#include "core/text/text_pane.h"

namespace vexo {

// What the window allows.
struct PictureRoom {
    int minWidth = 0;
    // For the view together with its scroll bars.
    Size max;
    int scrollBarExtent = 0;
};

struct PictureLayout {
    Size content;
    // The part of it that shows at a time.
    Size view;
    bool vertBar = false;
    bool horzBar = false;
};

// Lays the item out in the pane. A legend gets about as much width as its picture, unless
// `legendBelow`. A table is made roughly square; one in fixed pitch is never wrapped.
[[nodiscard]] PictureLayout LayOutPicture(CTextPane& pane, const PictureItem& item,
                                          const PictureRoom& room, bool legendBelow = false);

// Puts "..." in place of the last words until the plain text is of moderate length and `fits`.
[[nodiscard]] std::string ShortenCaption(std::string caption,
                                         const std::function<bool(std::string_view)>& fits);

}  // namespace vexo
