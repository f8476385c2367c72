// Record database, results layer (see README.md).
// What the operations of every layer of the record database take and give back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Every table has this index. It walks the records in stored order and has no keys to find.
constexpr std::string_view kPhysicalIndex = "Physical Index";

// One value for each field, in field order. A text is given without its NUL; a value of any other
// type as exactly its bytes, numbers little-endian.
using DbRecord = std::vector<std::string>;

enum class DbResult {
    AfterLast = -3,
    BeforeFirst = -2,
    Error = -1,
    Ok = 1,        // done; of a position: on a record
    Found = 2,     // on an equal key
    NotFound = 3,  // on the next greater key, if there is one
};

enum class DbError {
    None = 0,
    BadTable = 1,
    BadIndex = 2,
    AlreadyOpen = 3,
    NoCurrentRecord = 4,
    NeedsKeyedIndex = 6,
    DataFile = 7,  // damaged, write-protected, or a read or write failed
    NoSuchIndex = 8,
    IndexEngine = 9,  // g_btErrorClass tells why
    CannotOpen = 10,  // DbIsMissing tells whether there is anything to open
    TooLong = 11,     // a key, a record or a definition
    NoIndexFile = 12,
    TooManyIndexes = 13,
    BadValue = 14,  // the wrong number of values, one of the wrong size, or a NUL in a text
    BadPath = 16,
    IndexExists = 17,
    UnknownField = 18,
    PageTooLarge = 20,
    AlreadyStarted = 22,
};

// Why the last Db operation failed.
inline DbError g_dbError = DbError::None;

// Records the error; always false.
inline bool DbFail(DbError error) {
    g_dbError = error;
    return false;
}

[[nodiscard]] constexpr DbResult ToResult(bool succeeded) {
    return succeeded ? DbResult::Ok : DbResult::Error;
}

}  // namespace vexo
