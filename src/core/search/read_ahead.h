#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/buffered_file.h"
#include "platform/bytes.h"

namespace vexo {

// A run of little-endian 16-bit numbers in a block of bytes, which must outlive the view.
class CWordsView {
public:
    CWordsView() = default;
    explicit CWordsView(std::string_view bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t GetCount() const { return m_bytes.size() / sizeof(std::uint16_t); }
    // `index` must be below the count.
    [[nodiscard]] std::uint16_t operator[](std::size_t index) const {
        const std::string_view field(&m_bytes[index * sizeof(std::uint16_t)],
                                     sizeof(std::uint16_t));
        return ReadLittleEndian<std::uint16_t>(field, 0).value_or(0);
    }

private:
    std::string_view m_bytes;
};

// A window on a file that is read mostly forwards. The longer the reading goes on without a leap,
// the more is fetched at a time. Any number of windows may share a file, which must outlive them.
class CReadAhead {
public:
    explicit CReadAhead(CBufferedFile& file) : m_file(&file) {}
    CReadAhead(CReadAhead&&) = default;
    CReadAhead& operator=(CReadAhead&&) = default;

    // Short only where the file ends or cannot be read. The view lives until the next call.
    [[nodiscard]] std::string_view Fetch(std::uint64_t offset, std::size_t size) {
        if (offset < m_start || offset + size > m_end)
            return Load(offset, size);
        return {m_buffer.data() + (offset - m_start), size};
    }

    template <std::unsigned_integral T>
    [[nodiscard]] std::optional<T> FetchNumber(std::uint64_t offset) {
        return ReadLittleEndian<T>(Fetch(offset, sizeof(T)), 0);
    }

    // What is in memory from the offset on, without reading; empty where nothing is. The view
    // lives until the next call that reads.
    [[nodiscard]] std::string_view GetLoaded(std::uint64_t offset) const {
        if (offset < m_start || offset >= m_end)
            return {};
        return {m_buffer.data() + (offset - m_start), m_end - offset};
    }

    // Whether the file has the bytes, which are read unless they are in memory already.
    [[nodiscard]] bool Holds(std::uint64_t offset, std::size_t size) {
        return (offset >= m_start && offset + size <= m_end) || Load(offset, size).size() == size;
    }

private:
    std::string_view Load(std::uint64_t offset, std::size_t size);

    CBufferedFile* m_file;
    // Not a string, whose bytes change their place when a short one is moved.
    std::vector<char> m_buffer;
    // The stretch of the file that is at the start of the buffer.
    std::uint64_t m_start = 0;
    std::uint64_t m_end = 0;
};

}  // namespace vexo
