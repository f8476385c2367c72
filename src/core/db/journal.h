// Record database, journal layer (see README.md).
// Changes several files wholly or not at all. What is about to be overwritten is first saved in a
// journal, which outlives the commit only if that could be neither finished nor undone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

struct FileExtent {
    std::uint32_t offset = 0;
    std::string_view bytes;
};

// A file without extents is left alone. One that is missing is created, for its owner alone.
struct FileChange {
    std::string path;
    std::uint32_t length = 0;
    std::vector<FileExtent> extents;
};

// True once every change is on the disk. Otherwise the files are as before, or will be after
// RollBackJournal. A journal is always used with the same files in the same order.
[[nodiscard]] bool CommitChanges(const std::string& journalPath,
                                 std::span<const FileChange> changes);

// Undoes an unfinished commit, if there is one. The files must not be read when this fails.
[[nodiscard]] bool RollBackJournal(const std::string& journalPath,
                                   std::span<const std::string> paths);

}  // namespace vexo
