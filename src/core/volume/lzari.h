// Decompression. A stream is its decompressed length (32 bits), then the coded bits, the most
// significant of each byte first. It carries no check and no coded length.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/base/buffered_file.h"
#include "core/volume/lzari_model.h"

namespace vexo {

// Decodes one stream. It reads a few bytes beyond the coded bits; past the end of the file those
// are zeros, and the file's state stays good.
class CLzariDecoder {
public:
    // `source` stands at the stream and must outlive the decoder.
    explicit CLzariDecoder(CBufferedFile& source) : m_source(source) {}

    // Returns the decompressed length.
    std::uint32_t LzariBeginDecode();

    // Fills the buffer. False when the stream ended first, having delivered all it had.
    bool LzariRead(std::span<char> buffer);

    // True when the file ended long before the stream did: the output is then nonsense.
    [[nodiscard]] bool RanDry() const;

private:
    unsigned LzariGetBit();
    [[nodiscard]] std::uint32_t GetPoint(std::uint32_t total) const;
    void Consume(const lzari::Share& share);
    unsigned LzariDecodeChar();
    unsigned LzariDecodePosition();
    char LzariNextByte();

    CBufferedFile& m_source;
    std::uint32_t m_bytesLeft = 0;
    std::uint32_t m_bytesPastEnd = 0;
    unsigned m_inputByte = 0;
    unsigned m_inputMask = 0;

    lzari::Range m_range;
    std::uint32_t m_value = 0;
    lzari::CSymbolModel m_model;

    std::array<char, lzari::kRingSize> m_ring{};
    unsigned m_writeIndex = lzari::kRingSize - lzari::kLongestMatch;
    unsigned m_matchIndex = 0;
    unsigned m_matchLeft = 0;
};

// Far beyond any picture.
constexpr std::size_t kLongestStream = 32 << 20;

// The whole stream at the file's position; nullopt when the file is too short to hold it, or it
// would be longer than `maxLength`.
[[nodiscard]] std::optional<std::string> LzariDecodeStream(CBufferedFile& source,
                                                           std::size_t maxLength = kLongestStream);

}  // namespace vexo
