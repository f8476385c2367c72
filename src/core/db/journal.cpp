// Record database, journal layer (see README.md).
// A journal is a run of entries and then a seal.
//
//   entry   0  u8   the file's place in the list
//           1  u8   Undo
//           2  u32  offset, or length of the file
//           6  u32  n
//          10  n bytes
//   seal    0  u32  checksum of the entries
//           4  u8   zero
//
// Only a sealed journal is rolled back: one that is not was either still being written, before any
// file was touched, or had its last byte cut off to mark the commit as complete.
#include "core/db/journal.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/bytes.h"
#include "platform/file.h"

namespace vexo {
namespace {

enum class Undo : std::uint8_t { Write, Truncate, Remove };

constexpr std::size_t kEntryHeadSize = 10;
constexpr std::size_t kSealSize = 5;

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

bool Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

std::string MakeSeal(std::string_view entries) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char c : entries)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    std::string seal;
    AppendLittleEndian<std::uint32_t>(seal, hash);
    return seal + '\0';
}

void AppendEntry(std::string& journal, std::size_t file, Undo undo, std::uint64_t number,
                 std::string_view bytes = {}) {
    AppendLittleEndian<std::uint8_t>(journal, file);
    journal += static_cast<char>(undo);
    AppendLittleEndian<std::uint32_t>(journal, number);
    AppendLittleEndian<std::uint32_t>(journal, bytes.size());
    journal += bytes;
}

bool AppendUndo(std::string& journal, std::size_t number, const FileChange& change) {
    CFile file;
    if (const std::error_code error = file.Open(change.path, OpenMode::Update)) {
        AppendEntry(journal, number, Undo::Remove, 0);
        return IsMissing(error);
    }
    const std::uint64_t length = file.GetLength();
    const auto save = [&](std::uint64_t offset, std::uint64_t count) {
        if (offset >= length)
            return true;
        std::string bytes(std::min(count, length - offset), '\0');
        if (file.ReadAt(offset, bytes) != bytes.size())
            return false;
        AppendEntry(journal, number, Undo::Write, offset, bytes);
        return true;
    };
    // First, so that on a full disk the space is given back before anything is written.
    AppendEntry(journal, number, Undo::Truncate, length);
    return save(change.length, length) &&
           std::ranges::all_of(change.extents, [&](const FileExtent& extent) {
               return save(extent.offset, extent.bytes.size());
           });
}

bool Apply(const FileChange& change) {
    if (change.extents.empty())
        return true;
    CFile file;
    if (file.Open(change.path, OpenMode::UpdateOrCreate, Readers::OwnerOnly))
        return false;
    const bool isNew = file.GetLength() == 0;
    for (const auto& [offset, bytes] : change.extents) {
        if (!file.WriteAt(offset, bytes))
            return false;
    }
    return file.Truncate(change.length) && file.Sync() && (!isNew || SyncDirectoryOf(change.path));
}

// Cutting the seal needs no room on the disk, and neither does growing its zero byte back.
bool MarkComplete(CFile& journal) {
    const std::uint64_t length = journal.GetLength();
    if (!journal.Truncate(length - 1))
        return false;
    // If the seal cannot be restored the changes stand, and they are all on the disk.
    return journal.Sync() || !journal.Truncate(length);
}

bool UndoEntry(const std::string& path, CFile& file, Undo undo, std::uint32_t number,
               std::string_view bytes) {
    if (undo == Undo::Remove)
        return Remove(path) && SyncDirectoryOf(path);
    if (!file.IsOpen()) {
        if (const std::error_code error = file.Open(path, OpenMode::Update))
            return IsMissing(error);
    }
    return undo == Undo::Truncate ? file.Truncate(number) : file.WriteAt(number, bytes);
}

bool UndoEntries(std::string_view entries, std::span<const std::string> paths) {
    std::vector<CFile> files(paths.size());
    while (!entries.empty()) {
        const std::size_t file = static_cast<unsigned char>(entries[0]);
        const auto number = ReadLittleEndian<std::uint32_t>(entries, 2);
        const auto count = ReadLittleEndian<std::uint32_t>(entries, 6);
        if (!number || !count || *count > entries.size() - kEntryHeadSize || file >= files.size())
            return false;
        if (!UndoEntry(paths[file], files[file], static_cast<Undo>(entries[1]), *number,
                       entries.substr(kEntryHeadSize, *count)))
            return false;
        entries.remove_prefix(kEntryHeadSize + *count);
    }
    return std::ranges::all_of(files, [](CFile& file) { return !file.IsOpen() || file.Sync(); });
}

}  // namespace

bool CommitChanges(const std::string& journalPath, std::span<const FileChange> changes) {
    std::vector<std::string> paths;
    for (const FileChange& change : changes)
        paths.push_back(change.path);
    if (!RollBackJournal(journalPath, paths))
        return false;

    std::string entries;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].extents.empty() && !AppendUndo(entries, i, changes[i]))
            return false;
    }
    CFile journal;
    if (journal.Open(journalPath, OpenMode::Create, Readers::OwnerOnly))
        return false;
    if (!journal.WriteAt(0, entries + MakeSeal(entries)) || !journal.Sync() ||
        !SyncDirectoryOf(journalPath)) {
        Remove(journalPath);
        return false;
    }

    const bool complete = std::ranges::all_of(changes, Apply) && MarkComplete(journal);
    if (complete || UndoEntries(entries, paths))
        Remove(journalPath);
    return complete;
}

bool RollBackJournal(const std::string& journalPath, std::span<const std::string> paths) {
    std::error_code ignored;
    if (!std::filesystem::exists(journalPath, ignored))
        return true;
    const std::optional<std::string> journal = ReadWholeFile(journalPath);
    if (!journal)
        return false;
    const std::size_t size = journal->size() - std::min(journal->size(), kSealSize);
    const std::string_view entries = std::string_view(*journal).substr(0, size);
    if (journal->ends_with(MakeSeal(entries)))
        return UndoEntries(entries, paths) && Remove(journalPath);
    Remove(journalPath);
    return true;
}

}  // namespace vexo
