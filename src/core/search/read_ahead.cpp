#include "core/search/read_ahead.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::uint64_t kShortestStretch = 2 * CBufferedFile::kPageSize;
constexpr std::uint64_t kLongestStretch = 64 * 1024;
// Reading through a gap of this size costs about as much as one more system call.
constexpr std::uint64_t kLeap = 8 * 1024;

}  // namespace

std::string_view CReadAhead::Load(std::uint64_t offset, std::size_t size) {
    const bool goesOn = offset >= m_start && offset <= m_end + kLeap;
    const std::uint64_t stretch =
        std::clamp(goesOn ? 4 * (m_end - m_start) : 0, kShortestStretch, kLongestStretch);

    m_file->ClearState().Seek(offset);
    const std::size_t wanted =
        std::min(std::max(stretch, std::uint64_t{size}), m_file->GetRemaining());
    m_buffer.resize(std::max(m_buffer.size(), wanted));
    const std::size_t count = m_file->Read({m_buffer.data(), wanted});
    m_start = offset;
    m_end = offset + count;
    return {m_buffer.data(), std::min(size, count)};
}

}  // namespace vexo
