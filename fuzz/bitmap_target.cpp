// The input is a bitmap file.
#include "core/text/bitmap.h"
#include "fuzz/fuzz_target.h"
#include "mkdata/bitmap_writer.h"

namespace vexo::fuzz {
namespace {

using namespace std::string_view_literals;

// Offsets from the start of the file: the 14 bytes of the file header, then 14 and 16 into the
// header after it. Both fields are little-endian, so one byte sets a small value.
constexpr std::size_t kDepthAt = 28;
constexpr std::size_t kCompressionAt = 30;

void Fuzz(std::string_view input) {
    if (const Dib dib = DecodeBitmapFile(input)) {
        // Multiplied in 64 bits, so that a large damaged size cannot overflow an int.
        Require(!dib->GetRect().IsEmpty() &&
                    std::ssize(dib->pixels) == std::int64_t{dib->size.width} * dib->size.height,
                "a picture has all its pixels");
    }
}

Inputs Seeds() {
    // A run, the end of a row, plain pixels, a move and the end.
    constexpr std::string_view kRuns = "\3\1\0\0\0\3\1\0\1\0\0\2\1\1\0\1"sv;

    Inputs seeds;
    for (const std::size_t colors : {2, 17}) {
        const std::string blank = mkdata::MakeBitmapFile(
            {5, 4, std::vector<Color>(colors, kSilver), std::string(20, '\1')});
        seeds.push_back(blank);
        for (const char depth : {1, 24}) {
            // At 24 bits, four rows of 5 pixels take 4 * 16 = 64 bytes, more than the blank
            // picture holds.
            seeds.push_back(blank + std::string(64, 'x'));
            seeds.back()[kDepthAt] = depth;
        }
        // Rows are padded to 4 bytes: 5 pixels take 8 bytes at 8 bits and 4 at 4 bits, times four
        // rows. The run data replaces them.
        const std::size_t rowsSize = colors > 16 ? 32 : 16;
        seeds.push_back(blank.substr(0, blank.size() - rowsSize).append(kRuns));
        seeds.back()[kCompressionAt] = colors > 16 ? 1 : 2;
    }
    return seeds;
}

}  // namespace

const FuzzTarget kBitmapTarget{"bitmap", Fuzz, Seeds};

}  // namespace vexo::fuzz
