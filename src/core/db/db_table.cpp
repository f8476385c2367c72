// Record database, objects layer: CDbTable and CDbIndex (see README.md).
#include "core/db/db_table.h"

#include <utility>

#include "core/base/locator.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr std::size_t kPageSize = 512;

bool Complain(std::string_view message) {
    GetPrompter().Tell(message);
    return false;
}

}  // namespace

CDbTable::CDbTable(std::string_view name) {
    Open(LocateDataFile(std::string(name) + ".db"));
}

CDbTable::~CDbTable() {
    Close();
}

bool CDbTable::Open(std::string_view path) {
    Close();
    m_szName = path;
    m_hDb = DbOpen(m_szName);
    return IsOpen();
}

bool CDbTable::Create(const std::vector<std::string>& fieldDescriptors) {
    Close();
    m_hDb = DbCreate(m_szName, kPageSize, fieldDescriptors);
    return IsOpen() || Complain("Database error: can't create database");
}

bool CDbTable::Close() {
    return !IsOpen() || DbClose(std::exchange(m_hDb, nullptr)) == DbResult::Ok ||
           Complain("Database error: can't close database");
}

CDbIndex::CDbIndex(const CDbTable& table, std::string_view name)
    : m_table(&table), m_hIndex(DbGetIndex(table.GetHandle(), name)), m_szName(name) {}

bool CDbIndex::Create(const std::vector<std::string>& keyDescriptors) {
    m_hIndex = nullptr;
    if (DbCreateIndex(GetTable(), m_szName, keyDescriptors) != DbResult::Ok)
        return Complain("Database error: can't create index");
    m_hIndex = DbGetIndex(GetTable(), m_szName);
    return IsOpen() || Complain("Database error: can't get index handle");
}

DbResult CDbIndex::Insert(const DbRecord& values) {
    // To DbInsert a null index is no mistake.
    if (GetTable() && !IsOpen())
        return ToResult(DbFail(DbError::BadIndex));
    return DbInsert(GetTable(), m_hIndex, values);
}

std::optional<DbRecord> CDbIndex::ReadAlloc(std::size_t fieldsNeeded) {
    DbRecord values;
    if (Read(values) == DbResult::Ok && values.size() >= fieldsNeeded)
        return values;
    Complain("Database error");
    return std::nullopt;
}

}  // namespace vexo
