// Replays the independent encoder's streams: our own encoder shares the decoder's model, so only
// these can show the model wrong.
#include "core/volume/lzari.h"
#include "platform/ascii.h"
#include "support/crosscheck.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

class LzariCrossCheck : public CSandboxTest {};

TEST_F(LzariCrossCheck, DecodesEveryStreamOfTheIndependentEncoder) {
    const auto rows = ReadCrossCheckRows("lzari/streams.tsv");
    ASSERT_GE(rows.size(), 5U);
    for (const auto& [where, cells] : rows) {
        ASSERT_EQ(cells.size(), 3U) << where;
        const std::optional<std::uint32_t> wantCrc = ParseNumber<std::uint32_t>(cells[2], 16);
        ASSERT_TRUE(wantCrc) << where << ": no checksum";

        CBufferedFile file((CrossCheckDir() / "lzari" / cells[0]).string(), OpenMode::Read);
        const auto bytes = LzariDecodeStream(file);
        ASSERT_TRUE(bytes.has_value()) << where << ": " << cells[0] << " did not decode";
        EXPECT_EQ(std::to_string(bytes->size()), cells[1]) << where << ": length of " << cells[0];
        EXPECT_EQ(Crc32(*bytes), *wantCrc) << where << ": checksum of " << cells[0];
    }
}

}  // namespace
}  // namespace vexo
