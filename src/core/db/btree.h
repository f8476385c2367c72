// Record database, tree layer: the operations of the index file's B+-tree (see README.md).
// The operations on a B-tree. Error means that g_btErrorClass has been set. A change that is
// refused has changed nothing; one that meets damage half-way needs BtFileInfo::UndoChange.
#pragma once

#include <string_view>

#include "core/db/btree_file.h"

namespace vexo {

// A cursor, which must not outlive its file. Both its positions stay on their entries whatever else
// changes; when that entry is removed, they move to the one that followed it.
struct BtHandle {
    explicit BtHandle(BtFileInfo& fileInfo);
    BtHandle(const BtHandle&) = delete;
    BtHandle& operator=(const BtHandle&) = delete;
    ~BtHandle();

    BtFileInfo& file;
    BtPosition current;
    BtPosition saved{DbResult::Error};
};

enum class Duplicates { Refused, Allowed };

// These give the status of the new position. On failure the cursor stays where it was.
DbResult BtNext(BtHandle& cursor);
DbResult BtPrev(BtHandle& cursor);
DbResult BtLast(BtHandle& cursor);
DbResult BtRestorePosition(BtHandle& cursor);
void BtSavePosition(BtHandle& cursor);

// To the first entry that is not less: Found, NotFound or AfterLast. BtFind searches with record
// address 0 and is content with an equal key.
DbResult BtFind(BtHandle& cursor, std::string_view key);
DbResult BtFindExact(BtHandle& cursor, const BtEntry& entry);

DbResult BtInsert(BtHandle& cursor, const BtEntry& entry, Duplicates duplicates);
DbResult BtDelete(BtHandle& cursor, const BtEntry& entry);

// As a deletion and an insertion: the cursor leaves `old` for the next entry even if the two are
// equal.
DbResult BtReplaceKey(BtHandle& cursor, const BtEntry& old, const BtEntry& replacement,
                      Duplicates duplicates);

// The steps that the operations share.

// The first entry that is not less than `searched`.
[[nodiscard]] BtPosition BtSeek(BtFileInfo& file, const BtEntry& searched);
[[nodiscard]] BtPosition BtStepNext(BtFileInfo& file, const BtPosition& from);
[[nodiscard]] bool BtIsOn(const BtFileInfo& file, const BtPosition& position, const BtEntry& entry);
// Whether the key is short enough and, unless duplicates are allowed, new.
[[nodiscard]] bool BtAcceptsKey(BtFileInfo& file, const std::string& key, Duplicates duplicates);

}  // namespace vexo
