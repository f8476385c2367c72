// Record database, records layer (see README.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// The absolute host paths of a table's files: as they are spelled if they exist, else with their
// names in upper case. Two tables are the same when their data paths are.
struct DbPaths {
    std::string data;
    std::string index;
    std::string journal;
};

// The name has one to eight characters; an extension of up to three is ignored.
[[nodiscard]] std::optional<DbPaths> DbNormalizePath(std::string_view path);

}  // namespace vexo
