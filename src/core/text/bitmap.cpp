#include "core/text/bitmap.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/buffered_file.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "core/volume/lzari.h"
#include "core/volume/volume.h"
#include "platform/bytes.h"

namespace vexo {
namespace {

// Behind the file header, which says nothing that is needed:
//   0  4  size of this header        14  2  bits a pixel
//   4  4  width                      16  4  compression
//   8  4  height                     32  4  colours used, 0 for all
// then the colour table (blue, green, red, unused) and the rows, bottom row first.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kColorSize = 4;

constexpr std::uint32_t kMaxSide = 0x7FFF;
// The largest plain picture: 32 million pixels, an image of 128 MB. Its rows must all be there, so
// that its size is never believed on the header's word alone.
constexpr std::uint32_t kMaxPlainPixels = 32 << 20;
// The largest run-length picture: 16 million pixels (4096 x 4096), four screens at their own size
// and more than a letter page scanned at 300 dots an inch (2550 x 3300). Its header is believed up
// to this size alone, since its rows may leave any number of pixels blank; its image of 64 MB is
// thus the most that a few bytes can make the program hold.
constexpr std::uint32_t kMaxRunLengthPixels = 1 << 24;
constexpr std::uint32_t kOpaque = 0xFF000000;

enum class Compression : std::uint32_t { None = 0, RunLength8 = 1, RunLength4 = 2 };

// In run-length coded rows, what may follow a count of 0. Higher values count plain pixels.
enum Escape : unsigned { kEndOfRow = 0, kEndOfBitmap = 1, kMove = 2 };

struct PackedDib {
    unsigned width = 0;
    unsigned height = 0;
    unsigned depth = 0;
    Compression compression = Compression::None;
    std::string_view colorTable;
    std::string_view rows;
};

unsigned ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t ReadBlueGreenRed(std::string_view bytes, std::size_t at) {
    return kOpaque | ByteAt(bytes, at) | (ByteAt(bytes, at + 1) << 8) |
           (ByteAt(bytes, at + 2) << 16);
}

bool IsKnownFormat(const PackedDib& dib) {
    switch (dib.compression) {
        case Compression::None:
            return dib.depth == 1 || dib.depth == 4 || dib.depth == 8 || dib.depth == 24;
        case Compression::RunLength8: return dib.depth == 8;
        case Compression::RunLength4: return dib.depth == 4;
    }
    return false;
}

std::optional<PackedDib> ReadPackedDib(std::string_view bytes) {
    const auto field = [bytes](std::size_t offset) {
        return ReadLittleEndian<std::uint32_t>(bytes, offset).value_or(0);
    };
    PackedDib dib{.width = field(4),
                  .height = field(8),
                  .depth = ReadLittleEndian<std::uint16_t>(bytes, 14).value_or(0),
                  .compression = Compression{field(16)}};
    const std::uint32_t maxPixels =
        dib.compression == Compression::None ? kMaxPlainPixels : kMaxRunLengthPixels;
    if (!IsKnownFormat(dib) || dib.width == 0 || dib.width > kMaxSide || dib.height == 0 ||
        dib.height > kMaxSide || dib.width * dib.height > maxPixels)
        return std::nullopt;

    const std::uint64_t headerSize = field(0);
    std::uint64_t colorCount = field(32);
    if (colorCount == 0 && dib.depth <= 8)
        colorCount = 1U << dib.depth;
    const std::uint64_t rowsStart = headerSize + colorCount * kColorSize;
    if (headerSize < kInfoHeaderSize || rowsStart > bytes.size())
        return std::nullopt;
    dib.colorTable = bytes.substr(headerSize, rowsStart - headerSize);
    dib.rows = bytes.substr(rowsStart);
    return dib;
}

// Pixel `index` of packed pixels. A colour that the table lacks is black.
std::uint32_t ReadPixel(const PackedDib& dib, std::string_view pixels, std::size_t index) {
    const std::size_t bit = index * dib.depth;
    if (dib.depth == 24)
        return ReadBlueGreenRed(pixels, bit / 8);
    const unsigned shift = 8 - dib.depth - bit % 8;
    const std::size_t at =
        ((ByteAt(pixels, bit / 8) >> shift) & ((1U << dib.depth) - 1)) * kColorSize;
    return at < dib.colorTable.size() ? ReadBlueGreenRed(dib.colorTable, at) : kOpaque;
}

// The bytes that `count` pixels fill, padded to a multiple of `alignment`.
std::size_t GetPaddedSize(const PackedDib& dib, std::size_t count, std::size_t alignment) {
    return (count * dib.depth + alignment * 8 - 1) / (alignment * 8) * alignment;
}

// Pixels that run-length coding leaves out keep the first colour of the table.
Image MakeBlankImage(const PackedDib& dib) {
    const std::uint32_t blank =
        dib.colorTable.empty() ? kOpaque : ReadBlueGreenRed(dib.colorTable, 0);
    return {{static_cast<int>(dib.width), static_cast<int>(dib.height)},
            std::vector(std::size_t{dib.width} * dib.height, blank)};
}

// `row` counts from the bottom and lies in the image; a column beyond its edge is dropped.
void SetPixel(Image& image, std::size_t column, std::size_t row, std::uint32_t pixel) {
    if (std::cmp_less(column, image.size.width))
        image.pixels[(image.size.height - 1 - row) * image.size.width + column] = pixel;
}

Dib DecodePlainRows(const PackedDib& dib) {
    const std::size_t rowSize = GetPaddedSize(dib, dib.width, 4);
    if (rowSize * dib.height > dib.rows.size())
        return nullptr;
    Image image = MakeBlankImage(dib);
    for (std::size_t row = 0; row < dib.height; ++row) {
        const std::string_view pixels = dib.rows.substr(row * rowSize);
        for (std::size_t column = 0; column < dib.width; ++column)
            SetPixel(image, column, row, ReadPixel(dib, pixels, column));
    }
    return std::make_shared<Image>(std::move(image));
}

bool IsEndOfBitmap(std::string_view pair) {
    return pair.size() == 2 && ByteAt(pair, 0) == 0 && ByteAt(pair, 1) == kEndOfBitmap;
}

// Pixels that the runs leave out keep the first colour, which may be all but a few. The runs must
// stay in the picture: none starts past the end of its row (one may run over it, and is cut there),
// and neither a move nor an end of row leaves it, so that a header whose rows do not match them is
// refused. An end of row on the top row may only be followed by the end of the picture.
Dib DecodeRunLengthRows(const PackedDib& dib) {
    Image image = MakeBlankImage(dib);
    std::string_view rest = dib.rows;
    const auto take = [&rest](std::size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken.size() == count ? taken : std::string_view();
    };

    std::size_t column = 0;
    std::size_t row = 0;
    while (row < dib.height && (row + 1 < dib.height || column < dib.width)) {
        const std::string_view pair = take(2);
        if (pair.empty())
            return nullptr;
        const unsigned count = ByteAt(pair, 0);
        const unsigned escape = ByteAt(pair, 1);
        if (escape == kEndOfBitmap && count == 0)
            break;
        if (escape == kEndOfRow && count == 0) {
            column = 0;
            if (++row == dib.height && !IsEndOfBitmap(take(2)))
                return nullptr;
            continue;
        }
        if (count == 0 && escape == kMove) {
            const std::string_view move = take(2);
            if (move.empty())
                return nullptr;
            column += ByteAt(move, 0);
            row += ByteAt(move, 1);
            if (column > dib.width || row >= dib.height)
                return nullptr;
            continue;
        }
        // A run, or a stretch of plain pixels padded to whole pairs of bytes.
        const std::string_view pixels =
            count > 0 ? pair.substr(1) : take(GetPaddedSize(dib, escape, 2));
        if (pixels.empty() || column >= dib.width)
            return nullptr;
        // What runs over the row's end is cut there, and the row goes on from its edge.
        const unsigned shown =
            std::min<std::size_t>(count > 0 ? count : escape, dib.width - column);
        for (unsigned i = 0; i < shown; ++i)
            SetPixel(image, column++, row,
                     ReadPixel(dib, pixels, count > 0 ? i % (8 / dib.depth) : i));
    }
    return std::make_shared<Image>(std::move(image));
}

}  // namespace

Dib DecodeBitmapFile(std::string_view file) {
    if (file.size() < kFileHeaderSize)
        return nullptr;
    const std::optional<PackedDib> dib = ReadPackedDib(file.substr(kFileHeaderSize));
    if (!dib)
        return nullptr;
    return dib->compression == Compression::None ? DecodePlainRows(*dib)
                                                 : DecodeRunLengthRows(*dib);
}

Dib LoadLzDib(CBufferedFile& file) {
    return DecodeBitmapFile(LzariDecodeStream(file).value_or(""));
}

Dib LoadLzDib(const CVolume& volume) {
    return DecodeBitmapFile(volume.DecodeData().value_or(""));
}

Dib LoadPictureFile(std::string_view name) {
    constexpr unsigned kFullColors = 256;
    std::optional<std::string> path;
    if (g_numColors >= kFullColors)
        path = ProbeDataFile(std::string(name) + ".lz8");
    if (!path)
        path = ProbeDataFile(std::string(name) + ".lz4");
    if (!path)
        return nullptr;
    CBufferedFile file(*path, OpenMode::Read);
    return LoadLzDib(file);
}

void DrawPackedDib(Canvas& canvas, const Rect& target, const Dib& dib, const Rect& source) {
    if (dib)
        canvas.DrawImage(*dib, source, target);
}

}  // namespace vexo
