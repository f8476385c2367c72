// Record database, records layer: finding a table's files (see README.md).
#include "core/db/table_path.h"

#include <filesystem>

#include "platform/ascii.h"
#include "platform/path.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// Longest accepted path ending: an eight-character name plus four for the dot and three letters.
constexpr std::size_t kMaxName = 8;
constexpr std::size_t kMaxExtension = 4;  // with its dot

// Tries the two usual spellings first, which saves listing the directory.
std::string FindTableFile(const std::string& directory, const std::string& name) {
    std::string upper = JoinPath(directory, ToUpper(name));
    std::error_code ignored;
    if (fs::exists(upper, ignored))
        return upper;
    // With no file under either spelling, the upper-case path comes back, so the result is never
    // empty.
    return ResolvePath(JoinPath(directory, name)).value_or(upper);
}

}  // namespace

std::optional<DbPaths> DbNormalizePath(std::string_view path) {
    // Without a slash find_last_of gives npos, which wraps to 0 here, so the whole path is the
    // file name.
    const std::size_t nameStart = path.find_last_of("/\\") + 1;
    const std::string_view fileName = path.substr(nameStart);
    const std::string name(fileName.substr(0, fileName.rfind('.')));
    // ".." arrives here as the name ".", and "." as an empty one.
    if (name.empty() || name == "." || name.size() > kMaxName ||
        fileName.size() - name.size() > kMaxExtension)
        return std::nullopt;

    // The added dot turns an empty directory into "." and "data/" into "data/.", so there is a
    // directory to resolve.
    std::string directory = std::string(path.substr(0, nameStart)) + '.';
    directory = ResolvePath(directory).value_or(directory);
    std::error_code error;
    if (const fs::path canonical = fs::canonical(directory, error); !error)
        directory = canonical;
    return DbPaths{FindTableFile(directory, name + ".db"), FindTableFile(directory, name + ".idx"),
                   JoinPath(directory, ToUpper(name) + ".JNL")};
}

}  // namespace vexo
