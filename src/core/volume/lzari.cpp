/*
 * Turns an arithmetically coded bit stream back into bytes. Each step looks up a code in the
 * model, takes its share out of the range and yields a literal or a match copied from the ring.
 * Range, value, ring and any unfinished match carry over between reads, and LzariBeginDecode must
 * come first.
 */
#include "core/volume/lzari.h"

#include <algorithm>

namespace vexo {
namespace {

using namespace lzari;

// More than the decoder ever reads ahead.
constexpr std::uint32_t kLookAheadBytes = 4;

// Even the nearest match costs more than a byte, so nothing shrinks further than this.
constexpr std::uint64_t kBestRatio = kLongestMatch;

}  // namespace

std::uint32_t CLzariDecoder::LzariBeginDecode() {
    m_bytesLeft = m_source.ReadNumber<std::uint32_t>();
    if (m_bytesLeft == 0)
        return 0;
    for (unsigned i = 0; i < kPrecision + 2; ++i)
        m_value = 2 * m_value + LzariGetBit();
    // The first matches may reach back before any output, where the ring must hold spaces.
    std::fill_n(m_ring.begin(), m_writeIndex, ' ');
    return m_bytesLeft;
}

bool CLzariDecoder::LzariRead(std::span<char> buffer) {
    const std::size_t count = std::min<std::size_t>(buffer.size(), m_bytesLeft);
    for (char& byte : buffer.first(count))
        byte = LzariNextByte();
    m_bytesLeft -= static_cast<std::uint32_t>(count);
    return count == buffer.size();
}

bool CLzariDecoder::RanDry() const {
    return m_bytesPastEnd > kLookAheadBytes;
}

unsigned CLzariDecoder::LzariGetBit() {
    m_inputMask >>= 1;
    if (m_inputMask == 0) {
        m_inputMask = 0x80;
        m_inputByte = m_source.ReadByte();
        if (!m_source.IsGood()) {
            ++m_bytesPastEnd;
            m_source.ClearState();
        }
    }
    return (m_inputByte & m_inputMask) != 0 ? 1 : 0;
}

std::uint32_t CLzariDecoder::GetPoint(std::uint32_t total) const {
    // Inverts Narrow. The range is at most 2^17 wide and a total stays below 2^15, so the product
    // fits 32 bits.
    return ((m_value - m_range.low + 1) * total - 1) / (m_range.high - m_range.low);
}

// Doubles the range until it is wider than kQ1, so that no share of a later total narrows to
// nothing. For example, 40000 to 90000 lies in the middle half: less kQ1 and doubled, it is 14464
// to 114464.
void CLzariDecoder::Consume(const Share& share) {
    m_range.Narrow(share);
    for (;;) {
        std::uint32_t settled = 0;
        if (m_range.low >= kQ2)
            settled = kQ2;
        else if (m_range.low >= kQ1 && m_range.high <= kQ3)
            settled = kQ1;
        else if (m_range.high > kQ2)
            return;
        m_range = {2 * (m_range.low - settled), 2 * (m_range.high - settled)};
        m_value = 2 * (m_value - settled) + LzariGetBit();
    }
}

unsigned CLzariDecoder::LzariDecodeChar() {
    const unsigned symbol = m_model.LzariBinarySearchSym(GetPoint(m_model.GetTotal()));
    Consume(m_model.GetShare(symbol));
    const unsigned code = m_model.GetCode(symbol);
    m_model.LzariUpdateModel(symbol);
    return code;
}

unsigned CLzariDecoder::LzariDecodePosition() {
    const unsigned position = LzariBinarySearchPos(GetPoint(GetPositionTotal()));
    Consume(GetPositionShare(position));
    return position;
}

char CLzariDecoder::LzariNextByte() {
    if (m_matchLeft == 0) {
        const unsigned code = LzariDecodeChar();
        if (code < kFirstMatchCode)
            return m_ring[m_writeIndex++ % kRingSize] = static_cast<char>(code);
        // Code 256 is a match of 3 bytes, code 313 one of 60.
        m_matchLeft = code - kFirstMatchCode + kShortestMatch;
        m_matchIndex = m_writeIndex - LzariDecodePosition() - 1;
    }
    --m_matchLeft;
    // Goes byte by byte because a match may run into its own output: position 0 repeats the last
    // byte.
    return m_ring[m_writeIndex++ % kRingSize] = m_ring[m_matchIndex++ % kRingSize];
}

std::optional<std::string> LzariDecodeStream(CBufferedFile& source, std::size_t maxLength) {
    const std::uint64_t available = source.GetRemaining();
    CLzariDecoder decoder(source);
    const std::uint32_t length = decoder.LzariBeginDecode();
    // Tested before the allocation: 100 bytes of input allow a length of at most 6000.
    if (available < sizeof length || length > maxLength || length > available * kBestRatio)
        return std::nullopt;

    std::string bytes(length, '\0');
    decoder.LzariRead(bytes);
    if (decoder.RanDry())
        return std::nullopt;
    return bytes;
}

}  // namespace vexo
