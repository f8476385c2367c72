/*
 * Reads and writes files through one page kept in memory, and shares a small table of open handles
 * among them. Short reads go through Available, which loads the page under the position; the
 * caller then moves the position. Write changes the loaded page and marks it dirty; it reaches the
 * disk when another page is loaded, on a flush or on closing. AcquireHandle comes before disk
 * access and may close another file's handle.
 */
#include "core/base/buffered_file.h"

#include <algorithm>

#include "core/base/errors.h"
#include "platform/path.h"

namespace vexo {
namespace {

// Without a limit, each string read from a file that has no NULs would cost the whole file.
constexpr std::size_t kMaxOverrun = 4096;

// The handles in use, the one opened longest ago first; nulls fill the rest. Being a plain array,
// it is still there when the static files are destroyed.
std::array<CFile*, CBufferedFile::kMaxOpenHandles> g_openFileTable{};

// A handle that is not in the table leaves it unchanged, so Close may run on a file that was never
// opened. Otherwise the later handles move up in order: {A, B, C, null} without A becomes {B, C,
// null, null}.
void ReleaseHandle(CFile& handle) {
    handle.Close();
    const auto end = g_openFileTable.end();
    std::fill(std::remove(g_openFileTable.begin(), end, &handle), end, nullptr);
}

ErrorCode OpenErrorCode(std::error_code error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return ERR_FILE_NOT_FOUND;
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
        return ERR_FILE_ACCESS;
    return error == std::errc::too_many_files_open ? ERR_FILE_TOO_MANY_OPEN : ERR_FILE_OPEN;
}

}  // namespace

CBufferedFile::CBufferedFile(std::string_view path, OpenMode mode) {
    Open(path, mode);
}

CBufferedFile::~CBufferedFile() {
    Close();
}

void CBufferedFile::Open(std::string_view path, OpenMode mode) {
    Close();
    m_path = ResolveNewPath(path);
    m_mode = mode;
    AcquireHandle();
    // Reopening must not empty the file again.
    if (mode != OpenMode::Read)
        m_mode = OpenMode::Update;
    m_length = m_handle.GetLength();
    m_good = true;
}

void CBufferedFile::Close() {
    // Has to come first: writing a dirty page may reopen the file, which needs its path and mode.
    Flush();
    ReleaseHandle(m_handle);
    m_path.clear();
    m_pageBase.reset();
    m_length = 0;
    m_position = 0;
}

CBufferedFile& CBufferedFile::ClearState() {
    m_good = true;
    return *this;
}

CBufferedFile& CBufferedFile::Seek(std::uint64_t position) {
    m_position = position;
    return *this;
}

std::uint64_t CBufferedFile::GetRemaining() const {
    return m_length - std::min(m_length, m_position);
}

std::size_t CBufferedFile::Read(std::span<char> buffer) {
    // Taking a long stretch page by page would cost a system call for each.
    if (buffer.size() > kPageSize && m_good && buffer.size() <= GetRemaining()) {
        // The bytes come straight from the disk here, so a dirty page has to be written first or
        // its changes would be missed.
        Flush();
        AcquireHandle();
        const std::size_t count = m_handle.ReadAt(m_position, buffer).value_or(0);
        m_position += count;
        m_good = count == buffer.size();
        return count;
    }

    std::size_t done = 0;
    while (done < buffer.size() && m_good) {
        const std::size_t count = Available().copy(buffer.data() + done, buffer.size() - done);
        done += count;
        m_position += count;
    }
    return done;
}

std::string CBufferedFile::ReadBlock(std::uint64_t count) {
    std::string bytes(std::min(count, GetRemaining()), '\0');
    bytes.resize(Read(bytes));
    m_good = m_good && bytes.size() == count;
    return bytes;
}

std::uint8_t CBufferedFile::ReadByte() {
    return ReadNumber<std::uint8_t>();
}

std::string CBufferedFile::ReadString(std::size_t maxLength) {
    const std::uint64_t start = m_position;
    std::string text;
    while (m_good) {
        const std::string_view bytes = Available();
        const std::string_view piece = UpToNul(bytes);
        text += piece.substr(0, maxLength - text.size());
        m_position += piece.size();
        if (piece.size() < bytes.size()) {
            ++m_position;
            break;
        }
        // With `maxLength` 10 and a start on a page boundary, eight pages without a NUL pass (4096
        // <= 4106) and the ninth gives up (4608).
        m_good = m_good && m_position - start <= text.size() + kMaxOverrun;
    }
    return text;
}

void CBufferedFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The page is loaded even for one byte, since WritePage writes it back whole. 600 bytes at
        // position 500 go in as 12, 512 and 76.
        if (!LoadPage())
            ReportErrorCode(ERR_FILE_READ, m_path);
        const std::size_t offset = m_position % kPageSize;
        const std::size_t count = bytes.copy(m_page.data() + offset, kPageSize - offset);
        bytes.remove_prefix(count);
        m_position += count;
        m_length = std::max(m_length, m_position);
        m_dirty = true;
    }
}

void CBufferedFile::Flush() {
    if (m_dirty && !WritePage())
        ReportErrorCode(ERR_FILE_WRITE, m_path);
}

bool CBufferedFile::TryFlush() {
    if (!m_dirty || (WritePage() && m_handle.Sync()))
        return true;
    m_pageBase.reset();
    return false;
}

bool CBufferedFile::WritePage() {
    // Cleared before the attempt, so that a failed page is not tried again by a later Close. A
    // dirty page has its base set, as Write marks it only after LoadPage.
    m_dirty = false;
    AcquireHandle();
    return m_handle.WriteAt(*m_pageBase, {m_page.data(), BytesInPage()});
}

void CBufferedFile::AcquireHandle() {
    if (m_handle.IsOpen())
        return;
    // A handle in the last slot means a full table. The file that loses its handle keeps its page,
    // even a dirty one, and reopens by its path.
    if (g_openFileTable.back())
        ReleaseHandle(*g_openFileTable.front());
    if (const std::error_code error = m_handle.Open(m_path, m_mode))
        ReportErrorCode(OpenErrorCode(error), m_path);
    *std::ranges::find(g_openFileTable, nullptr) = &m_handle;
}

bool CBufferedFile::LoadPage() {
    const std::uint64_t base = m_position - m_position % kPageSize;
    if (m_pageBase == base)
        return true;
    // Writes the old page, so it must run before the base and the bytes change.
    Flush();
    AcquireHandle();
    m_pageBase = base;
    const std::size_t size = BytesInPage();
    // Clears what the previous page left, which would otherwise show up when Write lengthens the
    // file past a gap.
    std::fill(m_page.begin() + size, m_page.end(), '\0');
    if (m_handle.ReadAt(base, {m_page.data(), size}) != size)
        m_pageBase.reset();
    return m_pageBase.has_value();
}

std::size_t CBufferedFile::BytesInPage() const {
    return std::min<std::uint64_t>(kPageSize, m_length - std::min(m_length, *m_pageBase));
}

std::string_view CBufferedFile::Available() {
    // Also turns the state good on success, so callers must test it before they call.
    m_good = m_position < m_length && LoadPage();
    if (!m_good)
        return {};
    return std::string_view(m_page.data(), BytesInPage()).substr(m_position % kPageSize);
}

}  // namespace vexo
