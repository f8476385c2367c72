/*
 * Encodes data with the test encoder, decodes it through a file and compares, then feeds the
 * decoder streams that are cut short or claim too much.
 */
#include "core/volume/lzari.h"

#include <random>

#include "mkdata/lzari_encoder.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using mkdata::LzariEncode;

class Lzari : public CSandboxTest {
protected:
    static std::optional<std::string> Decode(std::string_view stream) {
        WriteFile("stream", stream);
        CBufferedFile file("stream", OpenMode::Read);
        return LzariDecodeStream(file);
    }

    static std::string Noise(std::size_t size, unsigned values) {
        // Seeded with the size, so the same arguments give the same bytes in every run.
        std::mt19937 random(size);
        std::string bytes;
        while (bytes.size() < size)
            bytes += static_cast<char>(random() % values);
        return bytes;
    }
};

TEST_F(Lzari, RoundTripsWhateverFollowsTheStream) {
    // The long noise has enough symbols to halve the model's frequencies.
    for (const std::string& bytes : {std::string(), std::string("a"), std::string(200000, 'x'),
                                     Noise(9000, 3), Noise(70000, 256)}) {
        const std::string stream = LzariEncode(bytes);
        EXPECT_TRUE(Decode(stream) == bytes) << bytes.size();
        // Bytes after the stream must not change the result.
        EXPECT_TRUE(Decode(stream + "\xFF\xFF\xFF") == bytes) << bytes.size();
    }
}

TEST_F(Lzari, DeliversInPiecesAndLeavesTheFileGood) {
    WriteFile("stream", LzariEncode("abcabcabcabcabc!"));
    CBufferedFile file("stream", OpenMode::Read);
    CLzariDecoder decoder(file);
    ASSERT_EQ(decoder.LzariBeginDecode(), 16U);

    std::string head(7, '.');
    std::string tail(11, '.');
    // The stream holds 16 bytes and 18 are asked for: the second call gets the remaining 9,
    // reports the shortage and leaves two dots untouched.
    EXPECT_TRUE(decoder.LzariRead(head));
    EXPECT_FALSE(decoder.LzariRead(tail));
    EXPECT_EQ(head + tail, "abcabcabcabcabc!..");
    EXPECT_TRUE(file.IsGood());
}

TEST_F(Lzari, AStreamThatTheFileCannotHoldIsRefused) {
    const std::string stream = LzariEncode(Noise(500, 256));
    EXPECT_EQ(Decode(stream.substr(0, 400)), std::nullopt);
    // The four bytes in front are taken for the length, far more than the file can hold.
    EXPECT_EQ(Decode("\xFF\xFF\xFF\x7F" + stream), std::nullopt);
    EXPECT_EQ(Decode(""), std::nullopt);
}

}  // namespace
}  // namespace vexo
