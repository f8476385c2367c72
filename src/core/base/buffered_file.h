#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/file.h"

namespace vexo {

// A file behind a one-page buffer, with a position of its own. All buffered files together hold at
// most kMaxOpenHandles handles; one that has lost its handle reopens the file when it next needs
// the disk. Failing to open or to write is fatal. Reading never reports: it comes up short and the
// file stays "not good", delivering nothing, until ClearState. Not for use from several threads.
class CBufferedFile {
public:
    static constexpr std::size_t kPageSize = 512;
    static constexpr std::size_t kMaxOpenHandles = 4;

    CBufferedFile() = default;
    CBufferedFile(std::string_view path, OpenMode mode);
    CBufferedFile(const CBufferedFile&) = delete;
    CBufferedFile& operator=(const CBufferedFile&) = delete;
    ~CBufferedFile();

    // The path may be in any letter case.
    void Open(std::string_view path, OpenMode mode);
    void Close();

    [[nodiscard]] bool IsOpen() const { return !m_path.empty(); }
    [[nodiscard]] bool IsGood() const { return m_good; }
    CBufferedFile& ClearState();

    // Any position is allowed; the disk is not touched.
    CBufferedFile& Seek(std::uint64_t position);
    [[nodiscard]] std::uint64_t GetPosition() const { return m_position; }
    // Counts writes that are not flushed yet.
    [[nodiscard]] std::uint64_t GetLength() const { return m_length; }
    [[nodiscard]] std::uint64_t GetRemaining() const;

    // Returns the number of bytes delivered.
    std::size_t Read(std::span<char> buffer);
    // At most `count` bytes; never allocates more than the file has left.
    [[nodiscard]] std::string ReadBlock(std::uint64_t count);
    // 0 when nothing could be read.
    std::uint8_t ReadByte();
    // Reads past the next NUL, or to the end of the file, and keeps at most `maxLength` characters.
    // Gives up, and is then not good, when the string runs on for several pages more.
    std::string ReadString(std::size_t maxLength);

    // A little-endian number. Bytes that could not be read count as 0.
    template <std::unsigned_integral T>
    T ReadNumber() {
        std::array<char, sizeof(T)> bytes{};
        Read(bytes);
        return ReadLittleEndian<T>({bytes.data(), bytes.size()}, 0).value_or(0);
    }

    void Write(std::string_view bytes);
    void Flush();
    // A Flush that waits for the disk and whose failure is not fatal: what it could not write is
    // forgotten. Not for writes that lengthen the file.
    [[nodiscard]] bool TryFlush();

private:
    [[nodiscard]] bool WritePage();
    void AcquireHandle();
    // Makes the page holding the position the loaded one; false when it could not be read whole.
    bool LoadPage();
    [[nodiscard]] std::size_t BytesInPage() const;
    // The loaded bytes from the position on. Empty, and the state spoilt, when there are none.
    std::string_view Available();

    std::string m_path;
    OpenMode m_mode = OpenMode::Read;
    CFile m_handle;
    std::uint64_t m_length = 0;
    std::uint64_t m_position = 0;
    std::optional<std::uint64_t> m_pageBase;
    std::array<char, kPageSize> m_page{};
    bool m_dirty = false;
    bool m_good = true;
};

}  // namespace vexo
