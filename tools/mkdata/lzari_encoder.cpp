/*
 * Compresses bytes by a greedy search for repeats, whose results go through an arithmetic coder.
 * LzariEncode asks CMatchFinder for the best earlier match at each position it reaches, and hands
 * a literal or a match code to CRangeEncoder, with its share of the range from the adaptive model.
 * The model must change in step with the decoder's, so each code is encoded with the shares from
 * before its own update.
 */
#include "mkdata/lzari_encoder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/volume/lzari_model.h"
#include "platform/bytes.h"

namespace vexo::mkdata {
namespace {

using namespace lzari;

// The mirror image of the decoder's range arithmetic.
class CRangeEncoder {
public:
    explicit CRangeEncoder(std::string& output) : m_output(output) {}

    void Encode(const Share& share) {
        m_range.Narrow(share);
        for (;;) {
            std::uint32_t settled = 0;
            if (m_range.low >= kQ2) {
                settled = kQ2;
                Settle(true);
            } else if (m_range.low >= kQ1 && m_range.high <= kQ3) {
                // The range straddles the middle, so the next bit is still open; it is counted,
                // and Settle writes it once the one before it is known.
                settled = kQ1;
                ++m_undecided;
            } else if (m_range.high <= kQ2) {
                Settle(false);
            } else {
                return;
            }
            m_range = {2 * (m_range.low - settled), 2 * (m_range.high - settled)};
        }
    }

    // Names a quarter that lies inside the range, so that whatever follows decodes the same.
    void Finish() {
        // When Encode returns, a low end below kQ1 means that the high end lies above kQ2, so the
        // bits 01 name the quarter from kQ1 to kQ2. Otherwise the high end lies above kQ3, and 10
        // names the quarter after that.
        ++m_undecided;
        Settle(m_range.low >= kQ1);
    }

private:
    // Each undecided bit is the opposite of the one that settles it: with two open, a 1 is written
    // as 100.
    void Settle(bool bit) {
        PutBit(bit);
        for (; m_undecided > 0; --m_undecided)
            PutBit(!bit);
    }

    void PutBit(bool bit) {
        m_mask >>= 1;
        if (m_mask == 0) {
            m_mask = 0x80;
            m_output += '\0';
        }
        if (bit)
            m_output.back() = static_cast<char>(m_output.back() | m_mask);
    }

    std::string& m_output;
    Range m_range;
    unsigned m_undecided = 0;
    int m_mask = 0;
};

struct Match {
    unsigned length = 0;
    unsigned distance = 0;
};

// Chains the positions whose next three bytes hash alike.
class CMatchFinder {
public:
    explicit CMatchFinder(std::string_view bytes) : m_bytes(bytes), m_earlier(bytes.size()) {}

    // Positions must be asked for in ascending order.
    Match Find(std::size_t at) {
        if (at + kShortestMatch > m_bytes.size())
            return {};
        // Positions inside a match that was skipped over are chained here too, so later matches
        // can start at them.
        for (; m_chained <= at; ++m_chained)
            m_earlier[m_chained] = std::exchange(m_latest[Hash(m_chained)], m_chained);

        const std::string_view wanted = m_bytes.substr(at, kLongestMatch);
        Match best;
        std::size_t from = m_earlier[at];
        for (int tries = 0; tries < kTries && from != kNone && at - from <= kWindow; ++tries) {
            // A candidate may lie closer than its length, as the comparison runs on past the
            // current position: in "aaaa", position 1 matches three bytes at distance 1. Bytes
            // that merely hash alike just yield a short length.
            const auto differs = std::ranges::mismatch(wanted, m_bytes.substr(from)).in1;
            const auto length = static_cast<unsigned>(differs - wanted.begin());
            // The chain runs from near to far, so of equal lengths the nearest wins.
            if (length > best.length)
                best = {length, static_cast<unsigned>(at - from)};
            from = m_earlier[from];
        }
        return best;
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    static constexpr std::size_t kBuckets = 4096;
    static constexpr std::size_t kWindow = kRingSize - kLongestMatch;
    static constexpr int kTries = 16;

    [[nodiscard]] std::size_t Hash(std::size_t at) const {
        std::size_t hash = 0;
        for (const char byte : m_bytes.substr(at, kShortestMatch))
            hash = hash * 31 + static_cast<unsigned char>(byte);
        return hash % kBuckets;
    }

    std::string_view m_bytes;
    std::vector<std::size_t> m_earlier;
    std::vector<std::size_t> m_latest = std::vector<std::size_t>(kBuckets, kNone);
    std::size_t m_chained = 0;
};

}  // namespace

std::string LzariEncode(std::string_view bytes) {
    std::string stream;
    AppendLittleEndian<std::uint32_t>(stream, bytes.size());
    if (bytes.empty())
        return stream;

    CRangeEncoder encoder(stream);
    CSymbolModel model;
    const auto encodeCode = [&](unsigned code) {
        const unsigned symbol = model.GetSymbol(code);
        encoder.Encode(model.GetShare(symbol));
        model.LzariUpdateModel(symbol);
    };

    CMatchFinder finder(bytes);
    for (std::size_t at = 0; at < bytes.size();) {
        const Match match = finder.Find(at);
        if (match.length < kShortestMatch) {
            encodeCode(static_cast<unsigned char>(bytes[at++]));
            continue;
        }
        encodeCode(kFirstMatchCode + match.length - kShortestMatch);
        encoder.Encode(GetPositionShare(match.distance - 1));
        at += match.length;
    }
    encoder.Finish();
    return stream;
}

}  // namespace vexo::mkdata
