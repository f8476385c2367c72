/*
 * Finds the host's spelling of a path by trying it as given, then matching it one component at a
 * time against directory listings. ResolveNewPath and FindFiles fall back on or start from
 * SplitOffName, which resolves the directory alone, so the last component may be a new name or a
 * pattern.
 */
#include "platform/path.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/ascii.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string WithHostSeparators(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

// Sorted, so that the choice among names that differ only in case is always the same.
std::vector<std::string> ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop, so a directory that cannot be read looks empty.
    for (fs::directory_iterator it(directory.empty() ? "." : directory, error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
        names.push_back(it->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> ResolveComponent(const std::string& directory, std::string_view name) {
    // The listing leaves out "." and "..", so those are found only by this direct test, which also
    // spares a listing when the case is right.
    if (std::string exact = JoinPath(directory, name); Exists(exact))
        return exact;
    for (const std::string& entry : ListDirectory(directory)) {
        if (EqualsNoCase(entry, name))
            return JoinPath(directory, entry);
    }
    return std::nullopt;
}

struct PathParts {
    std::string directory;  // resolved where it exists
    std::string name;
};

PathParts SplitOffName(std::string_view path) {
    const std::string host = WithHostSeparators(path);
    // Without a '/', rfind gives npos and adding 1 wraps to 0: all of it is the name. "DATA\A.TXT"
    // splits at 5 into "DATA/" and "A.TXT".
    const std::size_t nameStart = host.rfind('/') + 1;
    const std::string directory = host.substr(0, nameStart);
    return {ResolvePath(directory).value_or(directory), host.substr(nameStart)};
}

}  // namespace

std::optional<std::string> ResolvePath(std::string_view path) {
    if (path.empty())
        return std::nullopt;
    // Tried before the separators change, so that a host name containing a backslash can still be
    // found.
    if (std::string exact(path); Exists(exact))
        return exact;

    const std::string host = WithHostSeparators(path);
    // An empty start keeps a relative path relative. Once a component is not found, `resolved`
    // stays null and the rest is skipped.
    std::optional<std::string> resolved = host.starts_with('/') ? "/" : "";
    for (const std::string_view name : Split(host, '/')) {
        if (resolved && !name.empty())
            resolved = ResolveComponent(*resolved, name);
    }
    return resolved;
}

std::string ResolveNewPath(std::string_view path) {
    if (std::optional<std::string> existing = ResolvePath(path))
        return *std::move(existing);
    const PathParts parts = SplitOffName(path);
    return JoinPath(parts.directory, parts.name);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // "a" and "b" give "a/b", while "a/" and "b" gain no second separator.
    if (!path.empty() && !path.ends_with('/') && !path.ends_with('\\'))
        path += '/';
    return path.append(name);
}

std::vector<DirectoryEntry> FindFiles(std::string_view pattern) {
    const PathParts parts = SplitOffName(pattern);
    std::vector<DirectoryEntry> entries;
    for (std::string& name : ListDirectory(parts.directory)) {
        if (fnmatch(parts.name.c_str(), name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        std::error_code error;
        const std::uint64_t size = fs::file_size(JoinPath(parts.directory, name), error);
        // The name is moved only after the size lookup has used it. An entry whose size cannot be
        // had is still listed, with 0.
        entries.push_back({std::move(name), error ? 0 : size});
    }
    return entries;
}

}  // namespace vexo
