// Record database, objects layer (see README.md).
// Tables and indexes as objects. What they detect themselves they tell the user; an operation that
// only forwards to database.h gives that result and shows nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.h"

namespace vexo {

class CDbTable {
public:
    // Opens one of the program's data tables, wherever the locator finds it.
    explicit CDbTable(std::string_view name);
    // For a table at a path of the caller's own: see Open.
    CDbTable() = default;
    CDbTable(const CDbTable&) = delete;
    CDbTable& operator=(const CDbTable&) = delete;
    ~CDbTable();

    // Shows nothing. When it fails and the table IsMissing, Create makes it at that path.
    bool Open(std::string_view path);
    [[nodiscard]] bool IsMissing() const { return DbIsMissing(m_szName); }
    bool Create(const std::vector<std::string>& fieldDescriptors);

    // Changes are stored only now. False, after a message, when they could not be.
    bool Close();

    [[nodiscard]] bool IsOpen() const { return m_hDb != nullptr; }
    [[nodiscard]] DbHandle* GetHandle() const { return m_hDb; }

private:
    DbHandle* m_hDb = nullptr;
    std::string m_szName;
};

// One index of a table, which must outlive it. Objects for the same index share its position.
class CDbIndex {
public:
    CDbIndex(const CDbTable& table, std::string_view name);

    // False when the table has no such index, and then every operation but Create fails.
    [[nodiscard]] bool IsOpen() const { return m_hIndex != nullptr; }
    bool Create(const std::vector<std::string>& keyDescriptors);

    DbResult First() { return DbFirst(GetTable(), m_hIndex); }
    DbResult Last() { return DbLast(GetTable(), m_hIndex); }
    DbResult Next() { return DbNext(GetTable(), m_hIndex); }
    DbResult SavePosition() { return DbSavePosition(GetTable(), m_hIndex); }
    DbResult RestorePosition() { return DbRestorePosition(GetTable(), m_hIndex); }

    DbResult Find(const std::vector<std::string>& keyValues) {
        return DbFind(GetTable(), m_hIndex, keyValues);
    }
    template <typename... Texts>
    DbResult FindKeys(const Texts&... keyValues) {
        return Find({std::string(keyValues)...});
    }

    DbResult Read(DbRecord& values) { return DbRead(GetTable(), m_hIndex, values); }
    DbResult Insert(const DbRecord& values);
    DbResult Modify(const DbRecord& values) { return DbModify(GetTable(), m_hIndex, values); }
    DbResult Delete() { return DbDelete(GetTable(), m_hIndex); }

    // The record that the index is on; nullopt, after a message, when there is none, it cannot be
    // read, or it has fewer fields than the caller is going to use.
    [[nodiscard]] std::optional<DbRecord> ReadAlloc(std::size_t fieldsNeeded = 0);

private:
    [[nodiscard]] DbHandle* GetTable() const { return m_table->GetHandle(); }

    const CDbTable* m_table;
    DbIndexHandle* m_hIndex;
    std::string m_szName;
};

}  // namespace vexo
