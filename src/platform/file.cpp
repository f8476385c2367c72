/*
 * Wraps POSIX descriptors for reading and writing at explicit offsets, and builds the replacement
 * of whole files on top of that. A replacement runs from constructor through Append to Commit: the
 * bytes gather in a temporary file, are synced, and take over the name by a rename. A failure on
 * the way sticks in m_good, so a caller may append without checking and learn the outcome from
 * Commit.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace vexo {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kSharedFileMode = 0666;  // less the umask
constexpr mode_t kPrivateDirectoryMode = 0700;

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        case OpenMode::Update: return O_RDWR;
        case OpenMode::UpdateOrCreate: return O_RDWR | O_CREAT;
        case OpenMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

// A symbolic link stays one: it is the file behind it that gets replaced.
std::string FollowLinks(const std::string& path) {
    // canonical fails for a file that does not exist yet; the path is then used as given.
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target.string();
}

fs::path DirectoryOf(const std::string& path) {
    // "a/b.ini" gives "a/." and a bare "b.ini" gives ".", so the current directory needs no
    // special case.
    return fs::path(path).replace_filename(".");
}

}  // namespace

CFile::CFile(CFile&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

CFile& CFile::operator=(CFile&& other) noexcept {
    // The swap leaves our old descriptor with `other`, whose destructor closes it.
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

CFile::~CFile() {
    Close();
}

std::error_code CFile::Open(const std::string& path, OpenMode mode, Readers readers) {
    Close();
    // O_NONBLOCK means nothing to a regular file, but keeps a pipe of that name from hanging us.
    m_descriptor = open(path.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK,
                        readers == Readers::OwnerOnly ? kPrivateFileMode : kSharedFileMode);
    if (m_descriptor < 0)
        return {errno, std::generic_category()};
    struct stat status {};
    // A directory can be opened for reading, so a successful open is not enough. Asking the
    // descriptor rather than the path makes the answer apply to the very file that was opened.
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        return std::make_error_code(std::errc::invalid_argument);
    }
    return {};
}

void CFile::Close() {
    if (IsOpen())
        close(std::exchange(m_descriptor, -1));
}

std::uint64_t CFile::GetLength() const {
    struct stat status {};
    return fstat(m_descriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::optional<std::size_t> CFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
    std::size_t done = 0;
    // pread may deliver less than was asked for, hence the loop. With 100 bytes wanted at offset
    // 950 of a 1000-byte file, it gets 50, then 0, and returns 50. A read interrupted by a signal
    // is tried again.
    while (done < buffer.size()) {
        const ssize_t count = pread(m_descriptor, buffer.data() + done, buffer.size() - done,
                                    static_cast<off_t>(offset + done));
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return done;
}

bool CFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pwrite(m_descriptor, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset + done));
        // A short write continues where it stopped. A count of 0 is a failure, since retrying
        // might never end. After a failure, part of the bytes may already be in the file.
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool CFile::Truncate(std::uint64_t length) {
    return ftruncate(m_descriptor, static_cast<off_t>(length)) == 0;
}

bool CFile::Sync() {
    return fsync(m_descriptor) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t maxLength) {
    CFile file;
    if (file.Open(path, OpenMode::Read) || file.GetLength() > maxLength)
        return std::nullopt;
    std::string bytes(file.GetLength(), '\0');
    // A file that has shrunk since it was measured reads short and is refused.
    if (file.ReadAt(0, bytes) != bytes.size())
        return std::nullopt;
    return bytes;
}

bool CanCreateFile(const std::string& path) {
    return access(DirectoryOf(path).c_str(), W_OK) == 0;
}

bool SyncDirectoryOf(const std::string& path) {
    const int descriptor = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // EINVAL comes from a file system that has no such thing as syncing a directory.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}

CReplacementFile::CReplacementFile(const std::string& path, Readers readers)
    : m_path(FollowLinks(path)) {
    std::error_code error;
    const fs::file_status old = fs::status(m_path, error);
    // Renaming would get round a file's write protection, or put a file where a device was.
    if (fs::exists(old) && (!fs::is_regular_file(old) || access(m_path.c_str(), W_OK) != 0))
        return;

    // It lies beside the target because rename cannot cross file systems. The process id keeps two
    // running programs from writing to the same temporary file.
    const std::string temporaryPath = m_path + '.' + std::to_string(getpid()) + ".tmp";
    if (m_file.Open(temporaryPath, OpenMode::Create, readers))
        return;
    // Set only once the file is open, because the destructor removes whatever is named here.
    m_temporaryPath = temporaryPath;
    m_good = true;
    if (!fs::exists(old))
        return;
    fs::perms permissions = old.permissions();
    if (readers == Readers::OwnerOnly)
        permissions &= fs::perms::owner_all;
    fs::permissions(m_temporaryPath, permissions, error);
}

CReplacementFile::~CReplacementFile() {
    if (!m_temporaryPath.empty())
        unlink(m_temporaryPath.c_str());
}

void CReplacementFile::Append(std::string_view bytes) {
    m_good = m_good && m_file.WriteAt(m_length, bytes);
    m_length += bytes.size();
}

bool CReplacementFile::Commit() {
    // The order matters: were the name to move before the data is on the disk, a crash could leave
    // it on incomplete content. After any earlier failure the rename is not reached.
    m_good = m_good && m_file.Sync() && rename(m_temporaryPath.c_str(), m_path.c_str()) == 0;
    // The temporary name is gone after the rename, so the destructor has nothing left to remove.
    if (m_good)
        m_temporaryPath.clear();
    return m_good;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, Readers readers) {
    CReplacementFile file(path, readers);
    file.Append(bytes);
    return file.Commit();
}

bool CreatePrivateDirectory(const std::string& path) {
    std::error_code error;
    // mkdir also fails when the directory exists; that counts as success, and its permissions stay
    // as they are.
    return mkdir(path.c_str(), kPrivateDirectoryMode) == 0 || fs::is_directory(path, error);
}

std::error_code CheckWritableDirectory(const std::string& path) {
    if (access(path.c_str(), W_OK) != 0)
        return {errno, std::generic_category()};
    return {};
}

}  // namespace vexo
