#pragma once

#include <string>
#include <vector>

#include "core/db/btree.h"
#include "core/db/database.h"

namespace vexo {

// Reads an index file's bytes without the engine, and throws at the first flaw in its structure.
// Gives the entries, leaf by leaf.
std::vector<std::vector<BtEntry>> CheckTree(const std::string& bytes, const BtCompareFn& compare);

// The same for both files of an open table that has been flushed: every block of the data file must
// have exactly its keys. Gives the blocks' length words.
std::vector<int> CheckTable(DbHandle* table);

// The records in the index's order, as far as they can be read.
std::vector<DbRecord> ReadAll(DbHandle* table, std::string_view index);

}  // namespace vexo
