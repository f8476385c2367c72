// Record database, pages layer (see README.md).
// Files seen through page buffers. A changed page stays in memory until its file is flushed, so
// between flushes the disk holds a consistent table.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/db/journal.h"
#include "platform/file.h"

namespace vexo {

using PageNumber = std::int32_t;

enum class PcError { None = 0, Io = 4, PageTooLarge = 7 };

struct PcPool {
    std::size_t bufferCount = 0;  // unchanged pages kept for each file
    std::size_t pageSize = 0;     // the largest that a file may have
};

struct PcBuffer {
    PageNumber number = 0;
    std::string data;
    int pinCount = 0;
    bool dirty = false;
    std::uint64_t lastChange = 0;
};

class PcFile;

// Keeps a page in its buffer. It must not outlive its file, nor live across PcUndoChange.
class CPinnedPage {
public:
    CPinnedPage(PcFile& file, std::list<PcBuffer>::iterator buffer);
    CPinnedPage(CPinnedPage&& other) noexcept;
    CPinnedPage& operator=(CPinnedPage&& other) noexcept;
    ~CPinnedPage();

    [[nodiscard]] PageNumber GetNumber() const { return m_buffer->number; }
    [[nodiscard]] std::string_view GetBytes() const { return m_buffer->data; }

    // Marks the page as changed.
    [[nodiscard]] std::span<char> Edit();

private:
    PcFile* m_file;
    std::list<PcBuffer>::iterator m_buffer;
};

class PcFile {
public:
    // Offsets are stored as signed 32-bit numbers.
    static constexpr std::uint64_t kMaxLength = INT32_MAX;

    explicit PcFile(const PcPool& pool) : m_pool(pool) {}
    PcFile(const PcFile&) = delete;
    PcFile& operator=(const PcFile&) = delete;

    // For reading alone if it cannot be written. Without a page size, the file's first word is it.
    [[nodiscard]] PcError PcOpenFile(const std::string& path,
                                     std::optional<std::size_t> pageSize = std::nullopt);

    // An empty file, which takes the place of any other at the path when it is first flushed.
    void PcCreateFile(const std::string& path, std::size_t pageSize);

    [[nodiscard]] bool IsReadOnly() const { return m_readOnly; }
    [[nodiscard]] std::size_t GetPageSize() const { return m_pageSize; }
    [[nodiscard]] std::uint64_t GetLength() const { return m_length; }

    // Fails for a page that does not lie wholly in the file.
    [[nodiscard]] std::optional<CPinnedPage> PcFetchPage(PageNumber number);

    // A page of zeros; the file grows to hold it.
    [[nodiscard]] std::optional<CPinnedPage> PcNewPage(PageNumber number);

    // Exactly `count` bytes, wherever pages begin and end.
    [[nodiscard]] std::optional<std::string> PcReadBytes(std::uint64_t offset, std::size_t count);

    // The file grows as needed, but never by a gap.
    [[nodiscard]] bool PcWriteBytes(std::uint64_t offset, std::string_view bytes);

    // PcUndoChange takes back all that was written since PcBeginChange, with no flush between.
    void PcBeginChange();
    void PcUndoChange();

    // Writes and syncs the changed pages of all the files, or of none: then they stay changed, and
    // the flush can be tried again. Files without changes are not touched.
    [[nodiscard]] static bool PcFlushFiles(std::span<PcFile* const> files,
                                           const std::string& journalPath);

private:
    friend class CPinnedPage;
    using Buffers = std::list<PcBuffer>;

    std::optional<CPinnedPage> Pin(PageNumber number);
    Buffers::iterator PcTakeVictim();
    bool PcReadPage(PcBuffer& buffer);
    void MarkDirty(Buffers::iterator buffer);
    [[nodiscard]] FileChange GetChanges() const;
    void MarkFlushed();

    PcPool m_pool;
    std::string m_path;
    CFile m_file;
    bool m_readOnly = false;
    std::size_t m_pageSize = 0;
    std::uint64_t m_length = 0;
    std::uint64_t m_flushedLength = 0;

    Buffers m_clean;  // least recently used first
    Buffers m_dirty;
    std::unordered_map<PageNumber, Buffers::iterator> m_buffers;

    std::uint64_t m_change = 1;
    std::uint64_t m_lengthBeforeChange = 0;
    // The pages written in this change, with what they held if they were dirty already.
    std::vector<std::pair<Buffers::iterator, std::optional<std::string>>> m_undo;
};

}  // namespace vexo
