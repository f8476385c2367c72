// Builds document text and pictures to lay out.
#pragma once

#include <string>

#include "core/base/text_codes.h"
#include "core/text/bitmap.h"

namespace vexo {

inline std::string Styled(char code, const std::string& text) {
    return StyleCode(code) + text + StyleCode(code);
}

inline std::string MakeLink(const std::string& target, const std::string& text) {
    return StyleCode(TS_LINK) + target + '|' + text + StyleCode(TS_LINKEND);
}

inline std::string PictureCode(char digit) {
    return {TC_PICTURE, digit};
}

// The lines "first" to "end - 1", each a section of its own.
inline std::string NumberedLines(int first, int end) {
    std::string text;
    for (int line = first; line < end; ++line)
        text += TC_SECTION + std::to_string(line) + "\r\n";
    return text;
}

inline Dib MakePicture(int width, int height, std::uint32_t pixel = 0xFF808080) {
    return std::make_shared<Image>(
        Image{{width, height}, std::vector(static_cast<std::size_t>(width) * height, pixel)});
}

}  // namespace vexo
