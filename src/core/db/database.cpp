// Record database, call interface: the handle lists and the Db functions (see README.md).
#include "core/db/database.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>

#include "core/db/open_table.h"

namespace vexo {
namespace {

// Never destroyed: the destructor of another global may still close a table.
std::list<DbHandle>& GetOpenList() {
    static auto& tables = *new std::list<DbHandle>;
    return tables;
}

template <typename Handle>
bool HandleListContains(const std::list<Handle>& list, const Handle* handle) {
    return std::ranges::any_of(list, [handle](const Handle& each) { return &each == handle; });
}

void HandleListRemove(const DbHandle* table) {
    GetOpenList().remove_if([table](const DbHandle& each) { return &each == table; });
}

bool IsOpen(const DbPaths& paths) {
    return std::ranges::any_of(
        GetOpenList(), [&](const DbHandle& table) { return table.GetPaths().data == paths.data; });
}

// Every operation starts with one of these three.
bool Begin(const DbHandle* table) {
    g_dbError = DbError::None;
    return (table && HandleListContains(GetOpenList(), table)) || DbFail(DbError::BadTable);
}

bool Begin(DbHandle* table, const DbIndexHandle* index) {
    return Begin(table) &&
           ((index && HandleListContains(table->GetIndexes(), index)) || DbFail(DbError::BadIndex));
}

BtHandle* BeginKeyed(DbHandle* table, DbIndexHandle* index) {
    if (!Begin(table, index))
        return nullptr;
    if (index->cursor)
        return &*index->cursor;
    DbFail(DbError::NeedsKeyedIndex);
    return nullptr;
}

// A new handle on the list, if `prepare` succeeds with it.
template <typename Prepare>
DbHandle* AddTable(std::string_view path, Prepare prepare) {
    if (BtGetPool().pageSize == 0)
        DbInit(0, 0);
    g_dbError = DbError::None;
    std::optional<DbPaths> paths = DbNormalizePath(path);
    if (!paths || IsOpen(*paths)) {
        DbFail(paths ? DbError::AlreadyOpen : DbError::BadPath);
        return nullptr;
    }
    DbHandle& table = GetOpenList().emplace_front(*std::move(paths));
    if (prepare(table))
        return &table;
    HandleListRemove(&table);
    return nullptr;
}

// The index's status after its cursor was moved with that result.
DbResult Settle(DbIndexHandle& index, DbResult moved) {
    return DbCheck(moved) ? index.DbCheckKeyTag() : DbResult::Error;
}

DbResult ReadCurrent(DbHandle* table, DbIndexHandle* index, DbStoredRecord& record) {
    if (!Begin(table, index))
        return DbResult::Error;
    if (index->status != DbResult::Ok)
        return index->status;
    std::optional<DbStoredRecord> read = table->GetStore().Read(index->GetRecord());
    if (!read)
        return DbResult::Error;
    record = *std::move(read);
    return DbResult::Ok;
}

}  // namespace

DbResult DbInit(std::size_t bufferCount, std::size_t pageSize) {
    [[maybe_unused]] static const int registered = std::atexit([] { DbShutdown(); });
    g_dbError = DbError::None;
    return ToResult(BtInit(bufferCount, pageSize) == DbResult::Ok ||
                    DbFail(DbError::AlreadyStarted));
}

DbResult DbShutdown() {
    DbError first = DbError::None;
    while (!GetOpenList().empty()) {
        if (DbClose(&GetOpenList().front()) != DbResult::Ok && first == DbError::None)
            first = g_dbError;
    }
    if (BtShutdown() != DbResult::Ok && first == DbError::None)
        first = DbError::IndexEngine;
    g_dbError = first;
    return ToResult(first == DbError::None);
}

DbHandle* DbCreate(std::string_view path, std::size_t pageSize,
                   const std::vector<std::string>& fieldDescriptors) {
    return AddTable(path,
                    [&](DbHandle& table) { return table.Create(pageSize, fieldDescriptors); });
}

DbHandle* DbOpen(std::string_view path) {
    return AddTable(path, [](DbHandle& table) { return table.Open(); });
}

bool DbIsMissing(std::string_view path) {
    const std::optional<DbPaths> paths = DbNormalizePath(path);
    std::error_code ignored;
    return paths && !IsOpen(*paths) &&
           std::filesystem::symlink_status(paths->data, ignored).type() ==
               std::filesystem::file_type::not_found;
}

DbResult DbFlush(DbHandle* table) {
    return ToResult(Begin(table) && table->Flush());
}

DbResult DbClose(DbHandle* table) {
    const DbResult result = DbFlush(table);
    HandleListRemove(table);
    return result;
}

std::vector<std::string> DbGetFieldNames(DbHandle* table) {
    std::vector<std::string> names;
    if (Begin(table))
        std::ranges::transform(table->GetStore().GetFields(), back_inserter(names), &DbField::name);
    return names;
}

std::vector<std::string> DbGetIndexNames(DbHandle* table) {
    std::vector<std::string> names;
    if (Begin(table))
        std::ranges::transform(table->GetIndexes(), back_inserter(names), &DbIndexHandle::name);
    return names;
}

DbIndexHandle* DbGetIndex(DbHandle* table, std::string_view name) {
    if (!Begin(table))
        return nullptr;
    DbIndexHandle* const index = table->FindIndex(name);
    if (!index)
        DbFail(table->HasIndexFile() ? DbError::NoSuchIndex : DbError::NoIndexFile);
    return index;
}

DbResult DbCreateIndex(DbHandle* table, std::string_view name,
                       const std::vector<std::string>& keyDescriptors) {
    return ToResult(Begin(table) && table->CreateIndex(name, keyDescriptors) &&
                    DbFirst(table, table->FindIndex(name)) != DbResult::Error);
}

DbResult DbFirst(DbHandle* table, DbIndexHandle* index) {
    if (!Begin(table, index))
        return DbResult::Error;
    if (!index->cursor)
        return table->StepStored(*index, CRecordStore::kNoRecord);
    return Settle(*index, BtFind(*index->cursor, MakeTagKey(index->number)));
}

DbResult DbNext(DbHandle* table, DbIndexHandle* index) {
    if (!Begin(table, index))
        return DbResult::Error;
    if (index->status != DbResult::Ok)
        return index->status == DbResult::BeforeFirst ? DbFirst(table, index) : index->status;
    if (!index->cursor)
        return table->StepStored(*index, index->storedRecord);
    return Settle(*index, BtNext(*index->cursor));
}

DbResult DbLast(DbHandle* table, DbIndexHandle* index) {
    BtHandle* const cursor = BeginKeyed(table, index);
    if (!cursor ||
        Settle(*index, BtFind(*cursor, MakeTagKey(index->number + 1))) == DbResult::Error)
        return DbResult::Error;
    return Settle(*index, BtPrev(*cursor));
}

DbResult DbSavePosition(DbHandle* table, DbIndexHandle* index) {
    BtHandle* const cursor = BeginKeyed(table, index);
    if (cursor)
        BtSavePosition(*cursor);
    return ToResult(cursor != nullptr);
}

DbResult DbRestorePosition(DbHandle* table, DbIndexHandle* index) {
    BtHandle* const cursor = BeginKeyed(table, index);
    return cursor ? Settle(*index, BtRestorePosition(*cursor)) : DbResult::Error;
}

DbResult DbFind(DbHandle* table, DbIndexHandle* index, const std::vector<std::string>& keyValues) {
    BtHandle* const cursor = BeginKeyed(table, index);
    if (!cursor)
        return DbResult::Error;
    std::string key = MakeTagKey(index->number);
    for (std::size_t i = 0; i < std::min(keyValues.size(), index->keyFields.size()); ++i) {
        if (!DbPackKeyField(key, index->keyFields[i], keyValues[i]))
            return DbResult::Error;
    }
    if (key.size() > BtGetPool().pageSize)
        return ToResult(DbFail(DbError::TooLong));
    const DbResult result = BtFind(*cursor, key);
    if (Settle(*index, result) == DbResult::Error)
        return DbResult::Error;
    return result == DbResult::Found ? DbResult::Found : DbResult::NotFound;
}

DbResult DbRead(DbHandle* table, DbIndexHandle* index, DbRecord& values) {
    DbStoredRecord record;
    const DbResult result = ReadCurrent(table, index, record);
    values = std::move(record.values);
    return result;
}

DbResult DbRecordLength(DbHandle* table, DbIndexHandle* index, std::size_t& length) {
    DbStoredRecord record;
    const DbResult result = ReadCurrent(table, index, record);
    length = record.block.size;
    return result;
}

DbResult DbInsert(DbHandle* table, DbIndexHandle* index, const DbRecord& values) {
    return ToResult((index ? Begin(table, index) : Begin(table)) && table->Insert(index, values));
}

DbResult DbModify(DbHandle* table, DbIndexHandle* index, const DbRecord& values) {
    if (!Begin(table, index))
        return DbResult::Error;
    return index->status == DbResult::Ok ? ToResult(table->Modify(*index, values)) : index->status;
}

DbResult DbDelete(DbHandle* table, DbIndexHandle* index) {
    if (!Begin(table, index))
        return DbResult::Error;
    return ToResult(index->status == DbResult::Ok ? table->Delete(*index)
                                                  : DbFail(DbError::NoCurrentRecord));
}

}  // namespace vexo
