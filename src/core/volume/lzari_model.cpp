/*
 * Keeps the coder's two frequency tables, an adaptive one for codes and a fixed one for positions.
 * Both are cumulative sums that fall from the total at index 0 to 0 at the end, so one search
 * serves both.
 */
#include "core/volume/lzari_model.h"

#include <algorithm>
#include <span>

namespace vexo::lzari {
namespace {

// Stays below kQ1 because the decoder keeps its range wider than that, which leaves every share
// some width.
constexpr std::uint32_t kLargestTotal = kQ1 - 1;

// Nearer positions get larger shares: 10000 / 201 gives 49 for position 0, 10000 / 4296 gives 2
// for position 4095.
constexpr auto kPositionCumulative = [] {
    std::array<std::uint16_t, kRingSize + 1> cumulative{};
    for (unsigned i = kRingSize; i > 0; --i)
        cumulative[i - 1] = static_cast<std::uint16_t>(cumulative[i] + 10000 / (i + 200));
    return cumulative;
}();

// The first index from 1 on whose entry is at most `point`. The table falls to 0.
unsigned FindShare(std::span<const std::uint16_t> cumulative, std::uint32_t point) {
    const auto found = std::partition_point(cumulative.begin() + 1, cumulative.end() - 1,
                                            [point](std::uint16_t sum) { return sum > point; });
    return static_cast<unsigned>(found - cumulative.begin());
}

}  // namespace

CSymbolModel::CSymbolModel() {
    for (std::uint16_t symbol = kCodes; symbol > 0; --symbol) {
        m_symbols[symbol - 1] = symbol;
        m_codes[symbol] = symbol - 1;
        m_frequency[symbol] = 1;
        m_cumulative[symbol - 1] = m_cumulative[symbol] + 1;
    }
}

unsigned CSymbolModel::LzariBinarySearchSym(std::uint32_t point) const {
    return FindShare(m_cumulative, point);
}

void CSymbolModel::LzariUpdateModel(unsigned symbol) {
    if (GetTotal() >= kLargestTotal)
        Halve();

    // Symbol 0 has frequency 0 and stops the climb.
    unsigned first = symbol;
    while (m_frequency[first] == m_frequency[first - 1])
        --first;
    // The code moves to the front of its equals, so the increment keeps the frequencies falling.
    // In a fresh model, using code 97 swaps symbol 98 with symbol 1.
    std::swap(m_codes[first], m_codes[symbol]);
    m_symbols[m_codes[first]] = static_cast<std::uint16_t>(first);
    m_symbols[m_codes[symbol]] = static_cast<std::uint16_t>(symbol);

    ++m_frequency[first];
    for (unsigned i = 0; i < first; ++i)
        ++m_cumulative[i];
}

void CSymbolModel::Halve() {
    for (unsigned symbol = kCodes; symbol > 0; --symbol) {
        // Rounds up, so that no frequency drops to 0 and leaves its code without a share.
        m_frequency[symbol] = (m_frequency[symbol] + 1) / 2;
        m_cumulative[symbol - 1] = m_cumulative[symbol] + m_frequency[symbol];
    }
}

std::uint32_t GetPositionTotal() {
    return kPositionCumulative[0];
}

unsigned LzariBinarySearchPos(std::uint32_t point) {
    // Shares count from 1, positions from 0.
    return FindShare(kPositionCumulative, point) - 1;
}

Share GetPositionShare(unsigned position) {
    return {kPositionCumulative[position + 1], kPositionCumulative[position], GetPositionTotal()};
}

}  // namespace vexo::lzari
