// Paths as the data and the ini files spell them: '/' and '\' both separate, and letter case does
// not matter, because discs mount either way. A drive letter names nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The host's spelling of an existing file or directory. An exact match wins over one in another
// case.
[[nodiscard]] std::optional<std::string> ResolvePath(std::string_view path);

// The host's spelling of a file that may not exist yet: that of the existing file if there is one,
// else the name as given inside its resolved directory.
[[nodiscard]] std::string ResolveNewPath(std::string_view path);

// An empty directory is the current one.
[[nodiscard]] std::string JoinPath(std::string_view directory, std::string_view name);

struct DirectoryEntry {
    std::string name;
    std::uint64_t size = 0;
};

// The entries matching a path whose last component may hold '*' and '?', sorted by name.
[[nodiscard]] std::vector<DirectoryEntry> FindFiles(std::string_view pattern);

}  // namespace vexo
