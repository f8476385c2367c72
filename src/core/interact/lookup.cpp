/*
 * Accepts an index entry only after the record behind it has been read and its key fields
 * compared, ignoring case.
 */
#include "core/interact/lookup.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/prompter.h"

namespace vexo {

DbResult LookUp(CDbIndex& index, const std::vector<std::string>& key, std::size_t firstKeyField,
                std::size_t fieldCount, DbRecord& record) {
    if (const DbResult result = index.Find(key); result != DbResult::Found)
        return result;
    // The size test must come first, and `fieldCount` must cover the key fields, or the comparison
    // would run past the record.
    const bool sound =
        index.Read(record) == DbResult::Ok && record.size() >= fieldCount &&
        std::equal(key.begin(), key.end(), record.begin() + firstKeyField, EqualsNoCase);
    return sound ? DbResult::Found : DbResult::Error;
}

void TellDatabaseError() {
    GetPrompter().Tell("Database error");
}

}  // namespace vexo
