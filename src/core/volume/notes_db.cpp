/*
 * Keeps one note per key in a table for each volume, using a fresh CNotesDb for every read, write
 * or deletion. The constructor opens table and index, Find looks the key up and leaves the index
 * on the record, and the read, change or deletion that follows works on that record, so Find has
 * to come first. A change counts as made only once Close has succeeded. SetNote checks the size,
 * writes, and then opens the table a second time to compare what it finds with what was given.
 */
#include "core/volume/notes_db.h"

#include <utility>

#include "core/base/errors.h"
#include "core/db/database.h"
#include "core/db/fields.h"
#include "platform/ascii.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr const char* kKeyField = "key";
// Position in the column order that Create lays down: key 0, text 1, refnum 2.
constexpr std::size_t kTextField = 1;
constexpr std::size_t kFieldCount = 3;

// An open note table. One that does not exist reads as empty, and Put creates it.
class CNotesDb {
public:
    explicit CNotesDb(VolumeNumber volume) : m_path(GetUserFilePath(std::to_string(volume))) {
        m_table = m_path ? DbOpen(*m_path) : nullptr;
        // A table that exists but will not open is not missing: Find then goes on to the lookup
        // instead of answering NotFound, and Put does not call Create over it.
        m_missing = !m_path || (!m_table && DbIsMissing(*m_path));
        m_index = DbGetIndex(m_table, kKeyField);
    }
    CNotesDb(const CNotesDb&) = delete;
    CNotesDb& operator=(const CNotesDb&) = delete;
    ~CNotesDb() { Close(); }

    std::optional<std::string> GetText(const std::string& key) {
        const DbResult found = Find(key);
        if (found == DbResult::NotFound)
            return "";
        DbRecord record;
        // The field count is checked before the text is taken out by position, so a table of
        // another shape gives nullopt.
        if (found != DbResult::Found || DbRead(m_table, m_index, record) != DbResult::Ok ||
            record.size() != kFieldCount)
            return std::nullopt;
        return std::move(record[kTextField]);
    }

    bool Put(const DbRecord& record) {
        if (m_missing && !Create())
            return false;
        switch (Find(record.front())) {
            case DbResult::Found:
                // Close is called here, not left to the destructor, because the destructor would
                // drop its result.
                return DbModify(m_table, m_index, record) == DbResult::Ok && Close();
            case DbResult::NotFound:
                return DbInsert(m_table, m_index, record) == DbResult::Ok && Close();
            default: return false;
        }
    }

    bool Remove(const std::string& key) {
        const DbResult found = Find(key);
        if (found != DbResult::Found)
            return found == DbResult::NotFound;
        return DbDelete(m_table, m_index) == DbResult::Ok && Close();
    }

private:
    DbResult Find(const std::string& key) {
        if (m_missing)
            return DbResult::NotFound;
        const DbResult found = DbFind(m_table, m_index, {key});
        // A key too long to look for was too long to store.
        return found == DbResult::Error && g_dbError == DbError::TooLong ? DbResult::NotFound
                                                                         : found;
    }

    bool Create() {
        m_table = m_path ? DbCreate(*m_path, 0, {kKeyField, "text", "refnum"}) : nullptr;
        // The table counts as created only when its index was made too, since Find needs both.
        m_missing = DbCreateIndex(m_table, kKeyField, {kKeyField}) != DbResult::Ok;
        m_index = DbGetIndex(m_table, kKeyField);
        return !m_missing;
    }

    // Changes are stored only now.
    bool Close() { return !m_table || DbClose(std::exchange(m_table, nullptr)) == DbResult::Ok; }

    std::optional<std::string> m_path;
    // Owned by this object. Close swaps in null, so the destructor's call after a Put or Remove
    // finds nothing left to close.
    DbHandle* m_table = nullptr;
    DbIndexHandle* m_index = nullptr;
    bool m_missing = false;
};

// Each text is stored with a NUL.
std::size_t GetStoredSize(const DbRecord& record) {
    // Key "ab", text "hello" and number "1f" take 3 + 6 + 3 = 12 bytes.
    std::size_t size = 0;
    for (const std::string& text : record)
        size += text.size() + 1;
    return size;
}

}  // namespace

std::optional<std::string> GetNote(VolumeNumber volume, const std::string& key) {
    return CNotesDb(volume).GetText(key);
}

bool HasNoteTable(VolumeNumber volume) {
    const std::optional<std::string> path = GetUserFilePath(std::to_string(volume));
    return path && !DbIsMissing(*path);
}

bool SetNote(VolumeNumber volume, const std::string& key, const std::string& text,
             ItemNumber item) {
    const DbRecord record{key, text, ToHex(item)};
    // Checked before the table is opened, so a note that is too long does not create one.
    if (const std::size_t size = GetStoredSize(record); size > kMaxRecordSize) {
        GetPrompter().Tell("This note is too long to be stored. Please shorten it by " +
                           std::to_string(size - kMaxRecordSize) + " or more characters.");
        return false;
    }
    // The table stays open until the error has been read.
    if (CNotesDb notes(volume); !notes.Put(record)) {
        if (g_dbError == DbError::TooLong)
            GetPrompter().Tell(
                "The title of this item is too long for a note to be stored under it.");
        else
            ReportErrorCode(ERR_DATABASE_BUSY);
        return false;
    }
    // A damaged index can take a record and still not find it: the user must not be told that
    // the note is safe.
    if (CNotesDb(volume).GetText(key) != text) {
        // A nullopt differs from any text as well, so a failed read also ends here. What was
        // written is not taken back.
        ReportErrorCode(ERR_DATABASE_BUSY);
        return false;
    }
    return true;
}

bool DeleteNote(VolumeNumber volume, const std::string& key) {
    // The error code is not looked at here, so the temporary may close the table before the
    // message is shown.
    const bool deleted = CNotesDb(volume).Remove(key);
    if (!deleted)
        ReportErrorCode(ERR_DATABASE_BUSY);
    return deleted;
}

}  // namespace vexo
