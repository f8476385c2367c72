// Record database, pages layer: page buffers, pins, and taking a change back (see README.md).
#include "core/db/page_cache.h"

#include <algorithm>
#include <system_error>

#include "platform/bytes.h"

namespace vexo {

// Serves a file's bytes from page-sized buffers and holds changes in memory until a journalled
// commit writes them out. Pin finds or loads a page, and the CPinnedPage it returns keeps the
// buffer from being reused. Edit goes through MarkDirty, which notes in m_undo how to restore the
// page and moves its buffer from m_clean, where it could be reused, to m_dirty, where it cannot.
// PcBeginChange sets the point to which PcUndoChange returns. PcFlushFiles commits the dirty pages
// of several files together, after which MarkFlushed drops them from memory.
CPinnedPage::CPinnedPage(PcFile& file, std::list<PcBuffer>::iterator buffer)
    : m_file(&file), m_buffer(buffer) {
    ++m_buffer->pinCount;
}

// The null file tells the source's destructor to leave the pin count alone: the pin passes over,
// uncounted.
CPinnedPage::CPinnedPage(CPinnedPage&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)), m_buffer(other.m_buffer) {}

// After the swap, `other` holds the pin that was here and releases it when destroyed.
CPinnedPage& CPinnedPage::operator=(CPinnedPage&& other) noexcept {
    std::swap(m_file, other.m_file);
    std::swap(m_buffer, other.m_buffer);
    return *this;
}

CPinnedPage::~CPinnedPage() {
    if (m_file)
        --m_buffer->pinCount;
}

// Ask for a new span after PcBeginChange: writing through an older one would leave the page out of
// the new change's undo list.
std::span<char> CPinnedPage::Edit() {
    m_file->MarkDirty(m_buffer);
    return m_buffer->data;
}

PcError PcFile::PcOpenFile(const std::string& path, std::optional<std::size_t> pageSize) {
    m_path = path;
    // A file that cannot be opened for writing is still worth reading.
    const std::error_code updateError = m_file.Open(path, OpenMode::Update);
    m_readOnly = static_cast<bool>(updateError);
    if (m_readOnly && m_file.Open(path, OpenMode::Read))
        return PcError::Io;
    m_length = m_flushedLength = m_file.GetLength();
    if (!pageSize) {
        std::string word(sizeof(std::uint16_t), '\0');
        if (m_file.ReadAt(0, word) == word.size())
            pageSize = ReadLittleEndian<std::uint16_t>(word, 0);
    }
    m_pageSize = pageSize.value_or(0);
    // A file too short to hold the word leaves the page size at 0, refused here before anything
    // divides by it.
    if (m_pageSize == 0 || m_length > kMaxLength)
        return PcError::Io;
    return m_pageSize > m_pool.pageSize ? PcError::PageTooLarge : PcError::None;
}

void PcFile::PcCreateFile(const std::string& path, std::size_t pageSize) {
    m_path = path;
    m_pageSize = pageSize;
}

// With 512-byte pages and a length of 1000, page 1 would end at 1024 and is refused, though
// PcReadBytes still reaches its first 488 bytes.
std::optional<CPinnedPage> PcFile::PcFetchPage(PageNumber number) {
    if (number < 0 || (static_cast<std::uint64_t>(number) + 1) * m_pageSize > m_length)
        return std::nullopt;
    return Pin(number);
}

std::optional<CPinnedPage> PcFile::PcNewPage(PageNumber number) {
    if (!PcWriteBytes(static_cast<std::uint64_t>(number) * m_pageSize,
                      std::string(m_pageSize, '\0')))
        return std::nullopt;
    return Pin(number);
}

std::optional<std::string> PcFile::PcReadBytes(std::uint64_t offset, std::size_t count) {
    // The offset is tested first so that the subtraction cannot wrap.
    if (offset > m_length || count > m_length - offset)
        return std::nullopt;
    std::string bytes;
    // A pass ends at a page's end: with 512-byte pages, 4 bytes at 510 come as 2 from page 0 and 2
    // from page 1.
    while (bytes.size() < count) {
        const std::uint64_t at = offset + bytes.size();
        const std::optional<CPinnedPage> page = Pin(static_cast<PageNumber>(at / m_pageSize));
        if (!page)
            return std::nullopt;
        bytes += page->GetBytes().substr(at % m_pageSize, count - bytes.size());
    }
    return bytes;
}

bool PcFile::PcWriteBytes(std::uint64_t offset, std::string_view bytes) {
    if (offset > m_length || bytes.size() > kMaxLength - offset)
        return false;
    while (!bytes.empty()) {
        std::optional<CPinnedPage> page = Pin(static_cast<PageNumber>(offset / m_pageSize));
        if (!page)
            return false;
        const std::span<char> room = page->Edit().subspan(offset % m_pageSize);
        const std::size_t count = bytes.copy(room.data(), room.size());
        bytes.remove_prefix(count);
        offset += count;
        m_length = std::max(m_length, offset);
    }
    return true;
}

// The new number makes the lastChange of all buffers out of date at once, so the next Edit of a
// page records it afresh.
void PcFile::PcBeginChange() {
    ++m_change;
    m_lengthBeforeChange = m_length;
    m_undo.clear();
}

void PcFile::PcUndoChange() {
    for (auto& [buffer, before] : m_undo) {
        if (before) {
            // Dirty before the change: memory held the only copy of what it was.
            buffer->data = *std::move(before);
        } else {
            // Clean before the change: the file still holds what it was, so the page is dropped
            // and read again when it is next wanted.
            m_buffers.erase(buffer->number);
            m_dirty.erase(buffer);
        }
    }
    m_length = m_lengthBeforeChange;
    // Restored pages still carry the number of the undone change; without a new one their next
    // Edit would go unrecorded.
    PcBeginChange();
}

bool PcFile::PcFlushFiles(std::span<PcFile* const> files, const std::string& journalPath) {
    if (std::ranges::all_of(files, [](const PcFile* file) { return file->m_dirty.empty(); }))
        return true;
    std::vector<FileChange> changes;
    for (const PcFile* file : files)
        changes.push_back(file->GetChanges());
    if (!CommitChanges(journalPath, changes))
        return false;
    for (PcFile* file : files)
        file->MarkFlushed();
    return true;
}

std::optional<CPinnedPage> PcFile::Pin(PageNumber number) {
    if (const auto found = m_buffers.find(number); found != m_buffers.end()) {
        if (!found->second->dirty)
            m_clean.splice(m_clean.end(), m_clean, found->second);
        return CPinnedPage(*this, found->second);
    }
    const auto buffer = PcTakeVictim();
    buffer->number = number;
    // PcTakeVictim has already unmapped the old page, so after a failed read no map entry points
    // to the erased buffer.
    if (!PcReadPage(*buffer)) {
        m_clean.erase(buffer);
        return std::nullopt;
    }
    m_buffers.emplace(number, buffer);
    return CPinnedPage(*this, buffer);
}

// An empty buffer at the most recently used end.
PcFile::Buffers::iterator PcFile::PcTakeVictim() {
    // The first unpinned buffer is the least recently used. If all are pinned, the list grows past
    // bufferCount rather than fail.
    const auto victim = std::ranges::find(m_clean, 0, &PcBuffer::pinCount);
    if (m_clean.size() < m_pool.bufferCount || victim == m_clean.end())
        return m_clean.emplace(m_clean.end());
    m_buffers.erase(victim->number);
    m_clean.splice(m_clean.end(), m_clean, victim);
    return victim;
}

// What lies beyond the end of the file on disk reads as zeros.
bool PcFile::PcReadPage(PcBuffer& buffer) {
    buffer.data.assign(m_pageSize, '\0');
    const std::uint64_t offset = static_cast<std::uint64_t>(buffer.number) * m_pageSize;
    if (offset >= m_flushedLength)
        return true;
    // A created file was not there to be opened before its first flush.
    if (!m_file.IsOpen() && m_file.Open(m_path, OpenMode::Read))
        return false;
    // With 512-byte pages and 700 bytes on disk, page 1 reads 188 bytes and keeps zeros in the
    // other 324.
    const std::size_t count = std::min<std::uint64_t>(m_pageSize, m_flushedLength - offset);
    return m_file.ReadAt(offset, std::span(buffer.data).first(count)) == count;
}

void PcFile::MarkDirty(Buffers::iterator buffer) {
    // The first edit in a change is the one to record; saving again would replace the old contents
    // with half-changed ones.
    if (std::exchange(buffer->lastChange, m_change) == m_change)
        return;
    if (std::exchange(buffer->dirty, true)) {
        m_undo.emplace_back(buffer, buffer->data);
    } else {
        m_undo.emplace_back(buffer, std::nullopt);
        // Splicing keeps iterators valid, so pins, m_buffers and m_undo still refer to the buffer.
        m_dirty.splice(m_dirty.end(), m_clean, buffer);
    }
}

FileChange PcFile::GetChanges() const {
    FileChange change{m_path, static_cast<std::uint32_t>(m_length)};
    for (const PcBuffer& buffer : m_dirty) {
        const auto offset = static_cast<std::uint32_t>(buffer.number * m_pageSize);
        // The extents are views into the buffers, which must stay unchanged until the commit is
        // over. The last page is cut at the file's end.
        change.extents.push_back(
            {offset, std::string_view(buffer.data).substr(0, m_length - offset)});
    }
    std::ranges::sort(change.extents, {}, &FileExtent::offset);
    return change;
}

void PcFile::MarkFlushed() {
    // This comes first because m_undo holds iterators into m_dirty, which is about to be cleared.
    PcBeginChange();
    for (const PcBuffer& buffer : m_dirty)
        m_buffers.erase(buffer.number);
    m_dirty.clear();
    m_flushedLength = m_length;
}

}  // namespace vexo
