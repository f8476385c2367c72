// Record database, records layer (see README.md).
// What stands behind the handles of database.h. Whatever fails has set g_dbError.
#pragma once

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/db/btree.h"
#include "core/db/keys.h"
#include "core/db/record_store.h"
#include "core/db/table_path.h"

namespace vexo {

struct DbIndexHandle {
    // The offset of the record that the index is on.
    [[nodiscard]] std::int32_t GetRecord() const {
        return cursor ? cursor->current.entry.record : storedRecord;
    }

    // Takes the status from the cursor, which may have left this index's keys.
    DbResult DbCheckKeyTag();

    [[nodiscard]] std::optional<BtEntry> DbBuildKey(const DbRecord& values,
                                                    std::int32_t record) const;

    int number = 0;  // 0 for the physical index
    std::string name;
    Duplicates duplicates = Duplicates::Allowed;
    std::vector<DbKeyDescriptor> keyFields;
    DbResult status = DbResult::BeforeFirst;
    std::optional<BtHandle> cursor;  // of a keyed index
    std::int32_t storedRecord = 0;   // of the physical index
};

class DbHandle {
public:
    explicit DbHandle(DbPaths paths);

    [[nodiscard]] bool Create(std::size_t pageSize, const std::vector<std::string>& descriptors);
    [[nodiscard]] bool Open();
    [[nodiscard]] bool Flush();

    [[nodiscard]] const DbPaths& GetPaths() const { return m_paths; }
    [[nodiscard]] bool HasIndexFile() const { return m_space.has_value(); }
    [[nodiscard]] CRecordStore& GetStore() { return m_store; }
    // The most recent first.
    [[nodiscard]] std::list<DbIndexHandle>& GetIndexes() { return m_indexes; }
    [[nodiscard]] DbIndexHandle* FindIndex(std::string_view name);

    // Moves the physical index to the record that is stored after `offset`.
    DbResult StepStored(DbIndexHandle& index, std::int32_t offset);

    // `through` is on a record, except that Insert takes any index, or none.
    [[nodiscard]] bool CreateIndex(std::string_view name, std::vector<std::string> descriptors);
    [[nodiscard]] bool Insert(DbIndexHandle* through, const DbRecord& values);
    [[nodiscard]] bool Modify(const DbIndexHandle& through, const DbRecord& values);
    [[nodiscard]] bool Delete(const DbIndexHandle& through);

private:
    [[nodiscard]] int CompareKeys(std::string_view a, std::string_view b) const;
    bool ReadCatalogue();
    bool DbLoadIndexDef(const std::vector<std::string>& definition, int number);
    bool AddToCatalogue(const std::vector<std::string>& definition, int number);
    void DropNewestIndex();
    bool FillIndex(DbIndexHandle& index, DbError& refusal);

    // Runs `change`, giving it the free-space cursor, and takes it all back if it returns false.
    template <typename Change>
    bool Atomically(Change change);

    DbPaths m_paths;
    CRecordStore m_store;
    BtFileInfo m_tree;
    std::optional<BtHandle> m_space;  // absent when the index file is unusable
    std::list<DbIndexHandle> m_indexes;
    std::array<DbIndexHandle*, kLastIndexTag + 1> m_byNumber{};
};

}  // namespace vexo
