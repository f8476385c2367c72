// Record database, records layer: one open table with its indexes (see README.md).
#include "core/db/open_table.h"

#include <algorithm>

#include "platform/ascii.h"

namespace vexo {
namespace {

// Whether the last failure was that of a key that its index does not take.
bool WasKeyRefused() {
    return g_dbError == DbError::TooLong ||
           (g_dbError == DbError::IndexEngine && g_btErrorClass == BtErrorClass::DuplicateKey);
}

bool FailForIndexFile(DbError otherwise) {
    return DbFail(g_btErrorClass == BtErrorClass::PageTooLarge ? DbError::PageTooLarge : otherwise);
}

bool DbInsertKey(DbIndexHandle& index, const DbRecord& values, std::int32_t record) {
    if (!index.cursor)
        return true;
    const std::optional<BtEntry> entry = index.DbBuildKey(values, record);
    return entry && DbCheck(BtInsert(*index.cursor, *entry, index.duplicates));
}

bool ReplaceKey(DbIndexHandle& index, const DbStoredRecord& old, const DbRecord& values,
                std::int32_t record) {
    if (!index.cursor)
        return true;
    const std::optional<BtEntry> from = index.DbBuildKey(old.values, old.block.offset);
    const std::optional<BtEntry> to = index.DbBuildKey(values, record);
    return from && to && DbCheck(BtReplaceKey(*index.cursor, *from, *to, index.duplicates));
}

// An index lacks the records that it refused when it was created.
bool DbDeleteKey(DbIndexHandle& index, const DbStoredRecord& old, bool mayBeAbsent) {
    if (!index.cursor)
        return true;
    const std::optional<BtEntry> entry = index.DbBuildKey(old.values, old.block.offset);
    if (!entry)
        return false;
    const DbResult result = BtDelete(*index.cursor, *entry);
    return (mayBeAbsent && g_btErrorClass == BtErrorClass::NotFound) || DbCheck(result);
}

bool MoveToRecord(DbIndexHandle& index, const DbRecord& values, std::int32_t record) {
    if (index.cursor) {
        const std::optional<BtEntry> entry = index.DbBuildKey(values, record);
        if (!entry || BtFindExact(*index.cursor, *entry) != DbResult::Found)
            return DbFail(DbError::IndexEngine);
    }
    index.storedRecord = record;
    index.status = DbResult::Ok;
    return true;
}

}  // namespace

DbResult DbIndexHandle::DbCheckKeyTag() {
    if (!cursor)
        return status;
    status = cursor->current.status;
    if (const int tag = GetKeyTag(cursor->current.entry.key);
        status == DbResult::Ok && tag != number)
        status = tag < number ? DbResult::BeforeFirst : DbResult::AfterLast;
    return status;
}

std::optional<BtEntry> DbIndexHandle::DbBuildKey(const DbRecord& values,
                                                 std::int32_t record) const {
    BtEntry entry{MakeTagKey(number), record};
    for (const DbKeyDescriptor& descriptor : keyFields) {
        if (!DbPackKeyField(entry.key, descriptor, values[descriptor.fieldNumber]))
            return std::nullopt;
    }
    return entry;
}

DbHandle::DbHandle(DbPaths paths)
    : m_paths(std::move(paths)),
      m_tree([this](std::string_view a, std::string_view b) { return CompareKeys(a, b); }) {}

int DbHandle::CompareKeys(std::string_view a, std::string_view b) const {
    const auto tag = static_cast<std::size_t>(GetKeyTag(a));
    if (tag < m_byNumber.size() && m_byNumber[tag])
        return DbCompareKeys(m_byNumber[tag]->keyFields, a, b);
    return DbCompareKeys({}, a, b);
}

template <typename Change>
bool DbHandle::Atomically(Change change) {
    if (!m_space)
        return DbFail(DbError::NoIndexFile);
    PcFile& data = m_store.GetFile();
    if (data.IsReadOnly() || m_tree.pages.IsReadOnly())
        return DbFail(DbError::DataFile);
    data.PcBeginChange();
    m_tree.BeginChange();
    if (!change(*m_space)) {
        data.PcUndoChange();
        m_tree.UndoChange();
        return false;
    }
    for (DbIndexHandle& index : m_indexes) {
        if (index.status == DbResult::Ok)
            index.DbCheckKeyTag();
    }
    return true;
}

bool DbHandle::Create(std::size_t pageSize, const std::vector<std::string>& descriptors) {
    // Nothing is written before the first flush, but a place that will not do is worth knowing now.
    if (!CanCreateFile(m_paths.journal))
        return DbFail(DbError::DataFile);
    if (!m_store.Create(m_paths.data, descriptors))
        return false;
    if (!m_tree.BtCreate(m_paths.index, pageSize))
        return FailForIndexFile(DbError::IndexEngine);
    m_space.emplace(m_tree);
    const std::vector<std::string> physical{std::string(kPhysicalIndex)};
    return AddToCatalogue(physical, 0) && DbLoadIndexDef(physical, 0);
}

bool DbHandle::Open() {
    if (!RollBackJournal(m_paths.journal, std::array{m_paths.data, m_paths.index}))
        return DbFail(DbError::DataFile);
    if (!m_store.Open(m_paths.data))
        return false;
    g_btErrorClass = BtErrorClass::None;
    if (m_tree.BtOpen(m_paths.index) && ReadCatalogue()) {
        m_space.emplace(m_tree);
        return true;
    }
    while (!m_indexes.empty())
        DropNewestIndex();
    FailForIndexFile(DbError::NoIndexFile);
    return DbLoadIndexDef({std::string(kPhysicalIndex)}, 0);
}

bool DbHandle::Flush() {
    return PcFile::PcFlushFiles(std::array{&m_store.GetFile(), &m_tree.pages}, m_paths.journal) ||
           DbFail(DbError::DataFile);
}

bool DbHandle::ReadCatalogue() {
    BtHandle cursor(m_tree);
    const BtEntry& entry = cursor.current.entry;
    DbResult result = BtNext(cursor);
    for (; result == DbResult::Ok && GetKeyTag(entry.key) == kCatalogueTag;
         result = BtNext(cursor)) {
        if (!DbLoadIndexDef(SplitTexts(std::string_view(entry.key).substr(1)), entry.record))
            return false;
    }
    return result != DbResult::Error && m_byNumber[0];
}

// A definition is the index's name, then its key descriptors.
bool DbHandle::DbLoadIndexDef(const std::vector<std::string>& definition, int number) {
    if (definition.empty() || number < 0 || number > kLastIndexTag || m_byNumber[number])
        return false;
    std::vector<DbKeyDescriptor> keyFields;
    for (const std::string& text : std::span(definition).subspan(1)) {
        std::optional<DbKeyDescriptor> descriptor = DbParseKeyDescriptor(m_store.GetFields(), text);
        if (!descriptor)
            return false;
        keyFields.push_back(*std::move(descriptor));
    }
    DbIndexHandle& index = m_indexes.emplace_front();
    index.number = number;
    index.name = definition.front();
    index.keyFields = std::move(keyFields);
    if (ToUpper(index.name).find(",U") != std::string::npos)
        index.duplicates = Duplicates::Refused;
    if (number != 0)
        index.cursor.emplace(m_tree);
    m_byNumber[number] = &index;
    return true;
}

bool DbHandle::AddToCatalogue(const std::vector<std::string>& definition, int number) {
    const std::optional<std::string> texts = JoinTexts(definition);
    BtHandle cursor(m_tree);
    return texts && DbCheck(BtInsert(cursor, {MakeTagKey(kCatalogueTag) + *texts, number},
                                     Duplicates::Refused));
}

void DbHandle::DropNewestIndex() {
    m_byNumber[m_indexes.front().number] = nullptr;
    m_indexes.pop_front();
}

DbIndexHandle* DbHandle::FindIndex(std::string_view name) {
    const auto found = std::ranges::find_if(
        m_indexes, [&](const DbIndexHandle& index) { return EqualsNoCase(index.name, name); });
    return found == m_indexes.end() ? nullptr : &*found;
}

DbResult DbHandle::StepStored(DbIndexHandle& index, std::int32_t offset) {
    const std::optional<std::int32_t> next = m_store.FindNext(offset);
    if (!next)
        return DbResult::Error;
    index.storedRecord = *next;
    index.status = *next == CRecordStore::kNoRecord ? DbResult::AfterLast : DbResult::Ok;
    return index.status;
}

bool DbHandle::CreateIndex(std::string_view name, std::vector<std::string> descriptors) {
    if (FindIndex(name))
        return DbFail(DbError::IndexExists);
    const auto number =
        static_cast<int>(std::ranges::find(m_byNumber, nullptr) - m_byNumber.begin());
    if (number > kLastIndexTag)
        return DbFail(DbError::TooManyIndexes);
    std::vector<std::string> definition = std::move(descriptors);
    definition.emplace(definition.begin(), name);
    if (!HasIndexFile())
        return DbFail(DbError::NoIndexFile);
    if (!DbLoadIndexDef(definition, number))
        return DbFail(DbError::UnknownField);

    DbError refusal = DbError::None;
    if (!Atomically([&](BtHandle&) {
            return AddToCatalogue(definition, number) && FillIndex(m_indexes.front(), refusal);
        })) {
        DropNewestIndex();
        return false;
    }
    g_dbError = refusal;
    return refusal == DbError::None;
}

bool DbHandle::FillIndex(DbIndexHandle& index, DbError& refusal) {
    std::optional<std::int32_t> offset = m_store.FindNext(CRecordStore::kNoRecord);
    for (; offset && *offset != CRecordStore::kNoRecord; offset = m_store.FindNext(*offset)) {
        const std::optional<DbStoredRecord> record = m_store.Read(*offset);
        if (record && DbInsertKey(index, record->values, *offset))
            continue;
        if (!WasKeyRefused())
            return false;
        refusal = g_dbError;
    }
    return offset.has_value();
}

bool DbHandle::Insert(DbIndexHandle* through, const DbRecord& values) {
    const std::optional<std::string> bytes = DbEncodeRecord(m_store.GetFields(), values);
    return bytes && Atomically([&](BtHandle& space) {
               const std::optional<std::int32_t> offset = m_store.DbWriteRecord(space, *bytes);
               if (!offset)
                   return false;
               for (DbIndexHandle& index : m_indexes) {
                   if (!DbInsertKey(index, values, *offset))
                       return false;
               }
               return !through || MoveToRecord(*through, values, *offset);
           });
}

bool DbHandle::Modify(const DbIndexHandle& through, const DbRecord& values) {
    const std::optional<std::string> bytes = DbEncodeRecord(m_store.GetFields(), values);
    const std::optional<DbStoredRecord> old = m_store.Read(through.GetRecord());
    if (!bytes || !old)
        return false;
    return Atomically([&](BtHandle& space) {
        const std::optional<std::int32_t> offset = m_store.Rewrite(space, old->block, *bytes);
        if (!offset)
            return false;
        for (DbIndexHandle& index : m_indexes) {
            if (!ReplaceKey(index, *old, values, *offset))
                return false;
        }
        return MoveToRecord(*m_byNumber[0], values, *offset);
    });
}

bool DbHandle::Delete(const DbIndexHandle& through) {
    const std::optional<DbStoredRecord> old = m_store.Read(through.GetRecord());
    if (!old)
        return false;
    return Atomically([&](BtHandle& space) {
        for (DbIndexHandle& index : m_indexes) {
            if (!DbDeleteKey(index, *old, &index != &through))
                return false;
        }
        if (!m_store.DbFreeSpace(space, old->block))
            return false;
        // Even inside a merged block, the record's length word still leads to what followed it.
        DbIndexHandle& physical = *m_byNumber[0];
        return physical.status != DbResult::Ok || physical.storedRecord != old->block.offset ||
               StepStored(physical, old->block.offset) != DbResult::Error;
    });
}

}  // namespace vexo
