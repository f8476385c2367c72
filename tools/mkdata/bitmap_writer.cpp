/*
 * Turns an image of palette indexes into an uncompressed Windows bitmap in memory. The pixels are
 * packed first, since the headers need the size of the packed rows; then headers, palette and rows
 * are joined in that order.
 */
#include "mkdata/bitmap_writer.h"

#include "platform/bytes.h"

namespace vexo::mkdata {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::string PackRows(const IndexedImage& image, int depth) {
    // Rows are padded to whole groups of 4 bytes: 5 pixels of 4 bits are 20 bits, which take 4
    // bytes.
    const std::size_t stride = (image.width * depth + 31) / 32 * 4;
    std::string rows(stride * image.height, '\0');
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The format stores the bottom row first, so row y goes to height - 1 - y.
            char& byte = rows[(image.height - 1 - y) * stride + x * depth / 8];
            const int index = static_cast<unsigned char>(image.pixels.at(y * image.width + x));
            // At 4 bits, even pixels go to the high half of a byte and odd ones to the low half.
            // An index must be below 16 there, or it spills into its neighbour.
            byte = static_cast<char>(byte | (index << (8 - depth - x * depth % 8)));
        }
    }
    return rows;
}

}  // namespace

std::string MakeBitmapFile(const IndexedImage& image) {
    const int depth = image.palette.size() <= 16 ? 4 : 8;
    const std::string rows = PackRows(image, depth);
    const std::size_t rowsOffset = kFileHeaderSize + kInfoHeaderSize + 4 * image.palette.size();

    std::string file = "BM";
    const auto append32 = [&](std::initializer_list<std::size_t> fields) {
        for (const std::size_t field : fields)
            AppendLittleEndian<std::uint32_t>(file, field);
    };
    append32({rowsOffset + rows.size(), 0, rowsOffset, kInfoHeaderSize});
    AppendLittleEndian<std::uint32_t>(file, image.width);
    AppendLittleEndian<std::uint32_t>(file, image.height);
    AppendLittleEndian<std::uint16_t>(file, 1);  // planes
    AppendLittleEndian<std::uint16_t>(file, depth);
    // Compression, image size, two resolutions, colours used, colours important.
    append32({0, rows.size(), 0, 0, image.palette.size(), 0});
    for (const Color color : image.palette)
        append32({Rgb(color >> 16, color >> 8, color)});  // blue comes first
    return file + rows;
}

}  // namespace vexo::mkdata
