// Reading by key in a way that tells a record that is absent from one that cannot be read.
#pragma once

#include "core/db/db_table.h"

namespace vexo {

// Found, NotFound or Error; shows nothing. The key's values are those of the fields from
// `firstKeyField` on. A record that has fewer than `fieldCount` fields, or is not the one that its
// index entry promised, is an Error.
[[nodiscard]] DbResult LookUp(CDbIndex& index, const std::vector<std::string>& key,
                              std::size_t firstKeyField, std::size_t fieldCount, DbRecord& record);

void TellDatabaseError();

}  // namespace vexo
