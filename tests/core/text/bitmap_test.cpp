/*
 * Builds bitmap files in memory and checks the pictures decoded from them. MakeFile joins a
 * header, a colour table and raw rows, so a case can vary just one part. Files store the bottom
 * row first, while decoded pixels start with the top row and have full alpha. Run-length data may
 * leave pixels unset and so proves little about the size, which is why it has a lower bound than
 * plain rows.
 */
#include "core/text/bitmap.h"

#include <fstream>
#include <functional>

#include "core/base/buffered_file.h"
#include "mkdata/lzari_encoder.h"
#include "platform/bytes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Three pixels by two can be written out by hand, yet plain rows of them need padding. Zero
// colours used stands for a full table, 256 entries at 8 bits.
struct Header {
    std::uint32_t width = 3;
    std::uint32_t height = 2;
    std::uint16_t depth = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

// Colour n of the table is the blue of value n.
std::string MakeFile(const Header& header, std::string_view rows) {
    // The 12 zero bytes include the offset of the pixels, so the decoder has to find the rows
    // behind the table by itself.
    std::string file = "BM" + std::string(12, '\0');
    // Planes and depth are 16 bits each and go out as one number: 1 | 8 << 16 gives the bytes 1,
    // 0, 8, 0.
    for (const std::uint32_t field : {40U, header.width, header.height, 1U | header.depth << 16,
                                      header.compression, 0U, 0U, 0U, header.colorsUsed, 0U})
        AppendLittleEndian<std::uint32_t>(file, field);
    const std::uint32_t all = header.depth <= 8 ? 1U << header.depth : 0;
    for (std::uint32_t color = 0; color < (header.colorsUsed ? header.colorsUsed : all); ++color)
        AppendLittleEndian<std::uint32_t>(file, color);
    return file += rows;
}

TEST(Bitmap, DecodesEveryFormatTopRowFirstAndRefusesItCutShort) {
    // Dots pad plain rows to 4 bytes. In "1 bit", A0 is the lower row 1, 0, 1 and 60 the upper row
    // 0, 1, 1. Value 6 lies outside a table of 6 colours and becomes black. A run is cut off at
    // the edge, so "\5\7" sets three pixels, not five. The end code may be missing once the top
    // row is full.
    const struct {
        const char* what;
        Header header;
        // The s literals keep zero bytes, at which a plain character pointer would end.
        std::string rows;
        std::vector<std::uint32_t> want;
    } kCases[] = {
        {"1 bit", {.depth = 1}, "\xA0...\x60..."s, {0, 1, 1, 1, 0, 1}},
        {"4 bits", {.depth = 4}, "\x12\x30..\x45\xF0.."s, {4, 5, 15, 1, 2, 3}},
        {"8 bits, short table", {.colorsUsed = 6}, "\1\2\3.\4\5\6."s, {4, 5, 0, 1, 2, 3}},
        {"24 bits", {.width = 1, .depth = 24}, "\1\2\3.\4\5\6."s, {0x060504, 0x030201}},
        {"8-bit runs, one too long",
         {.compression = 1},
         "\5\7\0\0\0\3\1\2\3\0"s,
         {1, 2, 3, 7, 7, 7}},
        {"4-bit runs",
         {.depth = 4, .compression = 2},
         "\3\x12\0\0\0\3\x45\x60"s,
         {4, 5, 6, 1, 2, 1}},
        {"a move and an early end", {.compression = 1}, "\0\2\1\1\1\5\0\1"s, {0, 5, 0, 0, 0, 0}},
        {"only an end", {.compression = 1}, "\0\1"s, {0, 0, 0, 0, 0, 0}},
        {"rows ended early", {.compression = 1}, "\1\3\0\0\1\4\0\1"s, {4, 0, 0, 3, 0, 0}},
        {"every row ended, then the end",
         {.compression = 1},
         "\1\3\0\0\1\4\0\0\0\1"s,
         {4, 0, 0, 3, 0, 0}},
        {"a run over the edge, then a move up",
         {.compression = 1},
         "\5\7\0\2\0\1"s,
         {0, 0, 0, 7, 7, 7}},
        {"a row left to its end", {.compression = 1}, "\0\0\2\4\0\1"s, {4, 4, 0, 0, 0, 0}},
        {"a move along the row to its end",
         {.compression = 1},
         "\0\2\2\0\1\7\0\0\0\2\3\0"s,
         {0, 0, 0, 0, 0, 7}},
        {"4-bit plain pixels after a move, then the last row full",
         {.depth = 4, .compression = 2},
         "\0\2\1\0\0\3\x12\x30\0\0\3\x45"s,
         {4, 5, 4, 0, 1, 2}},
    };
    for (auto [what, header, rows, want] : kCases) {
        const std::string file = MakeFile(header, rows);
        const Dib dib = DecodeBitmapFile(file);
        ASSERT_TRUE(dib) << what;
        for (std::uint32_t& pixel : want)
            pixel |= 0xFF000000;
        EXPECT_EQ(dib->size, (Size{static_cast<int>(header.width), 2})) << what;
        EXPECT_EQ(dib->pixels, want) << what;
        // No prefix may pass for a whole picture, not even one that lacks just a padding byte.
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_FALSE(DecodeBitmapFile(file.substr(0, size))) << what << " cut to " << size;
    }
}

TEST(Bitmap, RefusesImpossibleHeaders) {
    // A height of 0xFFFFFFFE is -2 as a signed number, which marks a picture stored top row first.
    // The 66 bytes behind each header are more than 3 x 2 pixels need, so those cases fail by the
    // header.
    const Header kHeaders[] = {{.width = 0},
                               {.height = 0xFFFFFFFE},
                               {.depth = 0},
                               {.depth = 3},
                               {.depth = 4, .compression = 1},
                               {.compression = 3},
                               {.width = 30000, .height = 30000, .compression = 1}};
    for (const Header& header : kHeaders)
        EXPECT_FALSE(DecodeBitmapFile(MakeFile(header, "\0\1"s + std::string(64, '\0'))));
}

// What counts is where a run starts: one that begins inside the row and overshoots is cut off, one
// that begins at the edge is refused. A move may reach the edge, x = 3, but not 4.
TEST(Bitmap, RefusesRunsThatLeaveThePicture) {
    const std::string_view kRuns[] = {
        "\0\2\4\0\0\1"sv,          // a move past the right edge
        "\0\2\0\2\0\1"sv,          // a move past the top row
        "\0\2\2\1\0\2\0\1\0\1"sv,  // a second move past the top row
        "\0\0\0\0\1\4\0\1"sv,      // a run after an end of row past the top row
        "\0\0\0\0\0\0\0\1"sv,      // a second end of row past the top row
        "\3\1\1\2\0\1"sv,          // a run after the end of its row
        "\0\2\3\0\0\3\1\2\3\0"sv,  // plain pixels after the end of their row
    };
    for (const std::string_view runs : kRuns) {
        EXPECT_FALSE(DecodeBitmapFile(MakeFile({.compression = 1}, runs)))
            << testing::PrintToString(runs);
    }
}

// What the process holds at most while `work` runs, beyond what it held before, as the kernel
// counts the pages in use.
std::int64_t MeasurePeakMemory(const std::function<void()>& work) {
    const auto read = [](std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field))
                return std::int64_t{std::stoll(line.substr(field.size()))} * 1024;
        }
        ADD_FAILURE() << "no " << field;
        return std::int64_t{0};
    };
    const std::int64_t before = read("VmRSS:");
    // The temporary stream is closed at the end of this statement, so the reset has been written
    // before the work starts.
    std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
    work();
    return read("VmHWM:") - before;
}

// Headers of up to a billion pixels, over a run of two pixels and the end.
TEST(Bitmap, BelievesASparseHeaderOnlyUpToTheLargestPictureShown) {
    // The largest picture shown, 4096 x 4096 pixels of 4 bytes, takes 64 MiB. At 8192 x 4096 it
    // would be 128 MiB, so a decoder that allocates before it checks the size goes over this
    // limit.
    constexpr std::int64_t kMostMemory = 100 << 20;
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        bool shown;
    } kCases[] = {
        {640, 480, true},     {2550, 3300, true},    {4096, 4096, true},    {32767, 512, true},
        {512, 32767, true},   {4097, 4096, false},   {8192, 4096, false},   {32767, 1024, false},
        {1024, 32767, false}, {30000, 30000, false}, {32767, 32767, false},
    };
    for (const auto& [width, height, shown] : kCases) {
        const std::string file = MakeFile({width, height, 8, 1, 0}, "\2\3\0\1"s);
        Dib dib;
        EXPECT_LT(MeasurePeakMemory([&] { dib = DecodeBitmapFile(file); }), kMostMemory)
            << width << " x " << height;
        ASSERT_EQ(dib != nullptr, shown) << width << " x " << height;
        if (!dib)
            continue;
        EXPECT_EQ(dib->size, (Size{static_cast<int>(width), static_cast<int>(height)}));
        // The run of two lands in the last row in memory, the lowest of the picture.
        const auto bottomRow = dib->pixels.end() - width;
        EXPECT_EQ(std::count(bottomRow, bottomRow + 2, 0xFF000003), 2) << width << " x " << height;
        EXPECT_EQ(std::count(dib->pixels.begin(), dib->pixels.end(), 0xFF000000),
                  std::int64_t{width} * height - 2);
    }
}

// Its rows prove a plain picture's size, so it is believed beyond the run-length bound, up to the
// program's own limit. Every row is there, the last one set to the second colour.
TEST(Bitmap, ShowsPlainPicturesLargerThanTheRunLengthBound) {
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        std::uint16_t depth;
        bool shown;
    } kCases[] = {
        {4097, 4096, 1, true},
        {6000, 3000, 4, true},
        {3400, 5600, 1, true},
        {5800, 5800, 1, false},
    };
    for (const auto& [width, height, depth, shown] : kCases) {
        // Rounded up to whole 4-byte units: 4097 pixels of 1 bit take 129 of them, 516 bytes.
        const std::size_t rowSize = (std::size_t{width} * depth + 31) / 32 * 4;
        std::string rows(rowSize * height, '\0');
        // The row stored last is the top one, so colour 1 must come first in the pixels and colour
        // 0 last. FF holds eight pixels of colour 1, and 11 holds two.
        std::fill(rows.end() - static_cast<std::ptrdiff_t>(rowSize), rows.end(),
                  depth == 1 ? '\xFF' : '\x11');
        const Dib dib = DecodeBitmapFile(MakeFile({width, height, depth, 0, 0}, rows));
        ASSERT_EQ(dib != nullptr, shown) << width << " x " << height;
        if (!dib)
            continue;
        EXPECT_EQ(dib->size, (Size{static_cast<int>(width), static_cast<int>(height)}));
        EXPECT_EQ(dib->pixels.front(), 0xFF000001) << width << " x " << height;
        EXPECT_EQ(dib->pixels.back(), 0xFF000000) << width << " x " << height;
    }
}

using LzDib = CSandboxTest;

TEST_F(LzDib, LoadsFromThePositionOfAFile) {
    WriteFile("logo.lz8", "tag" + mkdata::LzariEncode(MakeFile({}, "\1\2\3.\4\5\6.")));
    CBufferedFile file("logo.lz8", OpenMode::Read);
    // Loading starts at the file's current position, here behind the 3 bytes of "tag".
    const Dib dib = LoadLzDib(file.Seek(3));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pixels.front(), 0xFF000004);
    // Nothing is left to read at the end of the file, which gives null without a message to the
    // user.
    EXPECT_FALSE(LoadLzDib(file.Seek(file.GetLength())));
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
