// Record database, call interface (see README.md).
// Tables of typed fields with named indexes, each a data file (.DB) and an index file (.IDX).
//
// Changes, a table's creation included, reach the disk at DbFlush or DbClose, all of them or none:
// nothing is stored until one of the two has returned Ok. An operation that fails has set g_dbError
// and changed nothing, unless it says otherwise.
//
// The engine owns the handles, which last until DbClose; a null or closed one is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/results.h"

namespace vexo {

class DbHandle;
struct DbIndexHandle;

// The first DbOpen or DbCreate starts the engine with the defaults, which 0 selects.
DbResult DbInit(std::size_t bufferCount, std::size_t pageSize);
// Closes every table. Runs when the program exits.
DbResult DbShutdown();

// Replaces any table of that name, so ask DbIsMissing first where that would be a loss. The path
// needs no extension. For the descriptors see DbField; a page size of 0 selects 512.
[[nodiscard]] DbHandle* DbCreate(std::string_view path, std::size_t pageSize,
                                 const std::vector<std::string>& fieldDescriptors);

// A table whose index file is missing or damaged opens all the same, with g_dbError set: it has
// only the physical index and cannot be changed.
[[nodiscard]] DbHandle* DbOpen(std::string_view path);

// After a DbOpen that failed: true when there is no data file, as opposed to one that is damaged,
// unreadable or open already.
[[nodiscard]] bool DbIsMissing(std::string_view path);

// After a failure the changes are still pending.
[[nodiscard]] DbResult DbFlush(DbHandle* table);
// The handle is gone in every case, and after a failure so are the pending changes.
[[nodiscard]] DbResult DbClose(DbHandle* table);

[[nodiscard]] std::vector<std::string> DbGetFieldNames(DbHandle* table);
[[nodiscard]] std::vector<std::string> DbGetIndexNames(DbHandle* table);

[[nodiscard]] DbIndexHandle* DbGetIndex(DbHandle* table, std::string_view name);

// A name that holds ",U" makes the index unique. A key descriptor is a field's whole descriptor,
// for a text optionally followed by ":length" or ":offset,length". Records whose keys are too long
// or not unique make the result Error, but the index stays, without them.
DbResult DbCreateIndex(DbHandle* table, std::string_view name,
                       const std::vector<std::string>& keyDescriptors);

// Ok on a record, else BeforeFirst, AfterLast or Error.
DbResult DbFirst(DbHandle* table, DbIndexHandle* index);
DbResult DbNext(DbHandle* table, DbIndexHandle* index);
DbResult DbLast(DbHandle* table, DbIndexHandle* index);
DbResult DbSavePosition(DbHandle* table, DbIndexHandle* index);
DbResult DbRestorePosition(DbHandle* table, DbIndexHandle* index);

// To the first record whose key is not less: Found, NotFound or Error. Fewer values than key fields
// give NotFound, on the first key that begins with them if there is one.
DbResult DbFind(DbHandle* table, DbIndexHandle* index, const std::vector<std::string>& keyValues);

// Off a record, these give the index's position: BeforeFirst or AfterLast.
DbResult DbRead(DbHandle* table, DbIndexHandle* index, DbRecord& values);
DbResult DbRecordLength(DbHandle* table, DbIndexHandle* index, std::size_t& length);

// The index may be null; otherwise it ends on the new record.
DbResult DbInsert(DbHandle* table, DbIndexHandle* index, const DbRecord& values);

// Changes the record that the index is on; off a record, gives its position. Keyed indexes that
// were on the record end on the one that followed it, the physical index on the record itself.
DbResult DbModify(DbHandle* table, DbIndexHandle* index, const DbRecord& values);

// Deletes the record that the index is on. Every index that was on it ends on the one that
// followed.
DbResult DbDelete(DbHandle* table, DbIndexHandle* index);

}  // namespace vexo
