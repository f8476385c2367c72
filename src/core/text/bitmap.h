// The program's pictures: bitmap files of 1, 4, 8 or 24 bits a pixel, plain or run-length coded.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas.h"

namespace vexo {

class CBufferedFile;
class CVolume;

// A decoded picture, shared by all who show it; null for none.
using Dib = std::shared_ptr<const Image>;

// Null when the bytes are no bitmap file, hold less than its header promises, or claim a picture
// larger than the program shows: 32 million pixels when plain, 16 million (4096 x 4096) when
// run-length coded, whose header alone says how large it is.
[[nodiscard]] Dib DecodeBitmapFile(std::string_view file);

// The compressed bitmap file at the position of a file, or of a volume's data file. Null, with
// nothing reported, when there is none.
[[nodiscard]] Dib LoadLzDib(CBufferedFile& file);
[[nodiscard]] Dib LoadLzDib(const CVolume& volume);

// One of the program's own pictures, which only decorate: `name`.lz8 on a screen of 256 colours or
// more, or `name`.lz4 when that one is missing or the screen has fewer. Null, with nothing asked or
// told, when neither is there.
[[nodiscard]] Dib LoadPictureFile(std::string_view name);

// Stretches `source`, counted from the picture's top left, onto `target`. Null draws nothing.
void DrawPackedDib(Canvas& canvas, const Rect& target, const Dib& dib, const Rect& source);

}  // namespace vexo
