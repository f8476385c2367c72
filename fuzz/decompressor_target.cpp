// The input is a compressed stream, and also something to compress.
#include "core/volume/lzari.h"
#include "fuzz/fuzz_target.h"
#include "mkdata/lzari_encoder.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

// The encoder is slow.
constexpr std::size_t kLongestRoundTrip = 256;

std::optional<std::string> Decode(std::string_view stream) {
    CSandbox::WriteFile("stream", stream);
    CBufferedFile file("stream", OpenMode::Read);
    return LzariDecodeStream(file);
}

void Fuzz(std::string_view input) {
    if (const std::optional<std::string> bytes = Decode(input)) {
        Require(bytes->size() == ReadLittleEndian<std::uint32_t>(input, 0),
                "a stream has the length that it announces");
    }
    if (input.size() <= kLongestRoundTrip)
        Require(Decode(mkdata::LzariEncode(input)) == input, "decoding undoes encoding");
}

Inputs Seeds() {
    // The model halves its counts after this many symbols.
    constexpr std::size_t kManySymbols = 33'000;
    return {mkdata::LzariEncode(""), mkdata::LzariEncode("One tablet, then one tablet daily."),
            mkdata::LzariEncode(std::string(5000, 'x')),
            mkdata::LzariEncode(CScript::Make(0, kManySymbols)),
            CSandbox::ReadFile(GetSamplePath("logo.lz4"))};
}

}  // namespace

const FuzzTarget kDecompressorTarget{"decompressor", Fuzz, Seeds};

}  // namespace vexo::fuzz
