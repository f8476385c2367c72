// Record database, records layer (see README.md).
// A table's data file:
//
//   0  i16  length of the descriptors
//   2  i16  number of fields
//   4       the field descriptors, as texts
//           blocks to the end of the file: i16 w, then a record of w bytes or -w free bytes
//
// The free blocks are listed in the index file, which the changing operations reach through the
// cursor `space`. Whatever fails has set g_dbError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/db/btree.h"
#include "core/db/fields.h"
#include "core/db/page_cache.h"

namespace vexo {

// Where a block's length word is, and how many bytes follow it.
struct DbBlock {
    static constexpr std::int32_t kWordSize = 2;

    [[nodiscard]] std::int64_t GetEnd() const { return std::int64_t{offset} + kWordSize + size; }

    std::int32_t offset = 0;
    std::int32_t size = 0;
};

struct DbStoredRecord {
    DbBlock block;
    DbRecord values;
};

class CRecordStore {
public:
    // The offset of no record.
    static constexpr std::int32_t kNoRecord = 0;

    [[nodiscard]] bool Create(const std::string& path, const std::vector<std::string>& descriptors);
    [[nodiscard]] bool Open(const std::string& path);

    [[nodiscard]] PcFile& GetFile() { return m_file; }
    [[nodiscard]] const std::vector<DbField>& GetFields() const { return m_fields; }

    // The record that is stored after another; kNoRecord comes before the first and after the last.
    [[nodiscard]] std::optional<std::int32_t> FindNext(std::int32_t offset);
    [[nodiscard]] std::optional<DbStoredRecord> Read(std::int32_t offset);

    // These two give the record's offset.
    [[nodiscard]] std::optional<std::int32_t> DbWriteRecord(BtHandle& space,
                                                            std::string_view bytes);
    [[nodiscard]] std::optional<std::int32_t> Rewrite(BtHandle& space, DbBlock old,
                                                      std::string_view bytes);
    [[nodiscard]] bool DbFreeSpace(BtHandle& space, DbBlock block);

private:
    bool DbReadHeader();
    std::optional<std::int32_t> DbReadLengthWord(std::int32_t offset);
    bool WriteBlock(std::int32_t offset, std::int32_t lengthWord, std::string_view bytes = {});
    bool CheckFree(DbBlock block);
    std::optional<DbBlock> DbAllocSpace(BtHandle& space, std::int32_t size);
    bool DbResizeFreeBlock(BtHandle& space, DbBlock old, DbBlock resized);

    PcFile m_file{BtGetPool()};
    std::vector<DbField> m_fields;
    std::int32_t m_firstRecord = 0;
    std::int32_t m_minRecordLength = 0;
};

// Whether a B-tree operation worked; if not, sets g_dbError to match.
[[nodiscard]] bool DbCheck(DbResult result);

}  // namespace vexo
