// What both directions of LZARI agree on: LZSS over a ring of 4096 bytes, whose literals, match
// lengths and match positions are coded arithmetically.
#pragma once

#include <array>
#include <cstdint>

namespace vexo::lzari {

constexpr unsigned kRingSize = 4096;
constexpr unsigned kShortestMatch = 3;
constexpr unsigned kLongestMatch = 60;

// Codes below kFirstMatchCode are literal bytes; from there on they are match lengths.
constexpr unsigned kFirstMatchCode = 256;
constexpr unsigned kCodes = kFirstMatchCode + kLongestMatch - kShortestMatch + 1;

// The quarters of the coder's range.
constexpr unsigned kPrecision = 15;
constexpr std::uint32_t kQ1 = 1U << kPrecision;
constexpr std::uint32_t kQ2 = 2 * kQ1;
constexpr std::uint32_t kQ3 = 3 * kQ1;
constexpr std::uint32_t kQ4 = 4 * kQ1;

// The share [low, high) of `total` that stands for one value.
struct Share {
    std::uint32_t low;
    std::uint32_t high;
    std::uint32_t total;
};

struct Range {
    void Narrow(const Share& share) {
        const std::uint32_t width = high - low;
        high = low + width * share.high / share.total;
        low += width * share.low / share.total;
    }

    std::uint32_t low = 0;
    std::uint32_t high = kQ4;
};

// The adaptive frequencies of the codes. Symbols 1 to kCodes are the codes by falling frequency.
class CSymbolModel {
public:
    CSymbolModel();

    [[nodiscard]] std::uint32_t GetTotal() const { return m_cumulative[0]; }
    [[nodiscard]] unsigned LzariBinarySearchSym(std::uint32_t point) const;
    [[nodiscard]] Share GetShare(unsigned symbol) const {
        return {m_cumulative[symbol], m_cumulative[symbol - 1], GetTotal()};
    }
    [[nodiscard]] unsigned GetSymbol(unsigned code) const { return m_symbols[code]; }
    [[nodiscard]] unsigned GetCode(unsigned symbol) const { return m_codes[symbol]; }

    // Counts one use of the symbol, which may then stand for another code.
    void LzariUpdateModel(unsigned symbol);

private:
    void Halve();

    std::array<std::uint16_t, kCodes> m_symbols{};
    std::array<std::uint16_t, kCodes + 1> m_codes{};
    std::array<std::uint16_t, kCodes + 1> m_frequency{};
    std::array<std::uint16_t, kCodes + 1> m_cumulative{};
};

// The fixed frequencies of match positions. Position p starts p + 1 bytes back.
[[nodiscard]] std::uint32_t GetPositionTotal();
[[nodiscard]] unsigned LzariBinarySearchPos(std::uint32_t point);
[[nodiscard]] Share GetPositionShare(unsigned position);

}  // namespace vexo::lzari
