// The one place where files are read and written. Paths are the host's: see ResolvePath.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace vexo {

enum class OpenMode {
    Read,
    Update,          // read and write an existing file
    UpdateOrCreate,  // the same, creating it empty when it is missing
    Create,          // read and write a file that is created or emptied
};

// Who may read a file that is created. Whatever the program keeps for the user is theirs alone;
// what it hands to other programs follows the user's umask.
enum class Readers { Anyone, OwnerOnly };

// An open regular file.
class CFile {
public:
    CFile() = default;
    CFile(CFile&& other) noexcept;
    CFile& operator=(CFile&& other) noexcept;
    ~CFile();

    [[nodiscard]] std::error_code Open(const std::string& path, OpenMode mode,
                                       Readers readers = Readers::OwnerOnly);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_descriptor >= 0; }

    [[nodiscard]] std::uint64_t GetLength() const;

    // The number of bytes read, which is short only at the end of the file; nullopt on failure.
    [[nodiscard]] std::optional<std::size_t> ReadAt(std::uint64_t offset,
                                                    std::span<char> buffer) const;
    [[nodiscard]] bool WriteAt(std::uint64_t offset, std::string_view bytes);
    [[nodiscard]] bool Truncate(std::uint64_t length);
    // Returns once everything written is on the disk.
    [[nodiscard]] bool Sync();

private:
    int m_descriptor = -1;
};

// A file longer than `maxLength` counts as unreadable.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       std::uint64_t maxLength = 128 << 20);

// Whether the file's directory is there and may be written to.
[[nodiscard]] bool CanCreateFile(const std::string& path);

// Returns once the creation or removal of the file is on the disk.
[[nodiscard]] bool SyncDirectoryOf(const std::string& path);

// The new content of a file, written beside it. The file itself is untouched until Commit succeeds;
// without that, nothing is left behind. A file that is replaced keeps its permissions, less those
// of others when it is to be the owner's alone.
class CReplacementFile {
public:
    explicit CReplacementFile(const std::string& path, Readers readers = Readers::OwnerOnly);
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;
    ~CReplacementFile();

    // False when the file could not be created or a write has failed.
    [[nodiscard]] bool IsGood() const { return m_good; }
    void Append(std::string_view bytes);
    [[nodiscard]] bool Commit();

private:
    std::string m_path;
    std::string m_temporaryPath;
    CFile m_file;
    std::uint64_t m_length = 0;
    bool m_good = false;
};

// Replaces or creates the file, wholly or not at all.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes,
                               Readers readers = Readers::OwnerOnly);

// Creates the directory, for its owner alone, unless it exists. False when it cannot be made.
[[nodiscard]] bool CreatePrivateDirectory(const std::string& path);

// Nothing when the directory can be written to, else why not.
[[nodiscard]] std::error_code CheckWritableDirectory(const std::string& path);

}  // namespace vexo
