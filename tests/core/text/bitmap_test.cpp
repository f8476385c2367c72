#include "core/text/bitmap.h"

#include "core/base/buffered_file.h"
#include "mkdata/lzari_encoder.h"
#include "platform/bytes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using namespace std::string_literals;

struct Header {
    std::uint32_t width = 3;
    std::uint32_t height = 2;
    std::uint16_t depth = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

// Colour n of the table is the blue of value n.
std::string MakeFile(const Header& header, std::string_view rows) {
    std::string file = "BM" + std::string(12, '\0');
    for (const std::uint32_t field : {40U, header.width, header.height, 1U | header.depth << 16,
                                      header.compression, 0U, 0U, 0U, header.colorsUsed, 0U})
        AppendLittleEndian<std::uint32_t>(file, field);
    const std::uint32_t all = header.depth <= 8 ? 1U << header.depth : 0;
    for (std::uint32_t color = 0; color < (header.colorsUsed ? header.colorsUsed : all); ++color)
        AppendLittleEndian<std::uint32_t>(file, color);
    return file += rows;
}

TEST(Bitmap, DecodesEveryFormatTopRowFirstAndRefusesItCutShort) {
    const struct {
        const char* what;
        Header header;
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
    };
    for (auto [what, header, rows, want] : kCases) {
        const std::string file = MakeFile(header, rows);
        const Dib dib = DecodeBitmapFile(file);
        ASSERT_TRUE(dib) << what;
        for (std::uint32_t& pixel : want)
            pixel |= 0xFF000000;
        EXPECT_EQ(dib->size, (Size{static_cast<int>(header.width), 2})) << what;
        EXPECT_EQ(dib->pixels, want) << what;
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_FALSE(DecodeBitmapFile(file.substr(0, size))) << what << " cut to " << size;
    }
}

TEST(Bitmap, RefusesImpossibleHeaders) {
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

TEST(Bitmap, RefusesRunsThatCannotSetAsManyPixelsAsTheHeaderClaims) {
    // 1 KB: 170 rows of 510 pixels, then the end. Its 511 pairs could set 130305 pixels.
    std::string runs;
    for (int row = 0; row < 170; ++row)
        runs += "\xFF\1\xFF\1\0\0"s;
    runs += "\0\1"s;
    const auto decode = [&](std::uint32_t width, std::uint32_t height) {
        return DecodeBitmapFile(MakeFile({width, height, 8, 1, 0}, runs));
    };
    EXPECT_FALSE(decode(32767, 1024));
    EXPECT_FALSE(decode(510, 256));
    const Dib dib = decode(510, 255);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pixels.back(), 0xFF000001);
}

using LzDib = CSandboxTest;

TEST_F(LzDib, LoadsFromThePositionOfAFile) {
    WriteFile("logo.lz8", "tag" + mkdata::LzariEncode(MakeFile({}, "\1\2\3.\4\5\6.")));
    CBufferedFile file("logo.lz8", OpenMode::Read);
    const Dib dib = LoadLzDib(file.Seek(3));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pixels.front(), 0xFF000004);
    EXPECT_FALSE(LoadLzDib(file.Seek(file.GetLength())));
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
