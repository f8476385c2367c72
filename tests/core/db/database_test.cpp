/*
 * Checks the table layer: file naming, opening and refusal, index order, the reuse of free blocks,
 * and the object wrappers. Most tests create a table, change it through the Db functions and
 * compare return codes, g_dbError, and the records or blocks left behind. An index handle carries
 * the current position, so a record is first found through one and then deleted or modified
 * through the same one. Stored blocks are checked after a flush, with free ones shown as negative
 * sizes.
 */
#include "core/db/database.h"

#include <bit>

#include "core/db/db_table.h"
#include "core/db/table_checks.h"
#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using enum DbResult;
using testing::ElementsAre;
using namespace std::string_literals;

class Database : public CSandboxTest {
protected:
    // Tests may end with their table open. This runs before the base class is destroyed.
    ~Database() override { DbShutdown(); }

    // A table of one text field, with records of these sizes.
    void CreateBlocks(std::initializer_list<int> sizes) {
        m_table = DbCreate("t", 0, {"text"});
        for (const int size : sizes)
            InsertBlock(size);
    }
    // The zero byte that ends the text counts towards the block, so size 3 holds "xx". The size
    // must be at least 1.
    static DbRecord MakeBlock(int size) { return {std::string(size - 1, 'x')}; }
    void InsertBlock(int size) { ASSERT_EQ(DbInsert(m_table, nullptr, MakeBlock(size)), Ok); }
    // Counts from 0 in stored order and skips deleted records, so the same number can mean another
    // record after a deletion. The handle returned stands on the record, ready for DbDelete or
    // DbModify.
    DbIndexHandle* GoToRecord(int number) {
        DbIndexHandle* const index = DbGetIndex(m_table, kPhysicalIndex);
        DbFirst(m_table, index);
        while (number-- > 0)
            DbNext(m_table, index);
        return index;
    }
    // The flush comes first because the check is meant for what has been stored.
    std::vector<int> GetBlocks() {
        EXPECT_EQ(DbFlush(m_table), Ok);
        return CheckTable(m_table);
    }

    DbHandle* m_table = nullptr;
};

TEST_F(Database, CreatesPrivateUpperCaseFilesAndFindsThemInAnyCase) {
    fs::create_directory("Some.Dir");
    m_table = DbCreate("some.dir\\notes", 0, {"key", "n,I"});
    EXPECT_EQ(DbInsert(m_table, nullptr, {"ab", "\1\0"s}), Ok);
    // The same table by another route: a full path, forward slashes, an extension and other
    // capitals.
    EXPECT_EQ(DbOpen(m_directory.string() + "/Some.Dir/NOTES.db"), nullptr);
    EXPECT_EQ(g_dbError, DbError::AlreadyOpen);
    EXPECT_FALSE(DbIsMissing("Some.Dir/notes"));
    EXPECT_EQ(DbClose(m_table), Ok);
    EXPECT_EQ(DbClose(m_table), Error);
    EXPECT_EQ(ReadFile("Some.Dir/NOTES.DB"), "\x08\0\2\0key\0n,I\0\5\0ab\0\1\0"s);
    for (const auto& file : fs::directory_iterator("Some.Dir"))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::rename("Some.Dir/NOTES.DB", "Some.Dir/Notes.db");
    // Set up after the table has been created and closed, as those steps must write. From here on
    // a single write would show in HasFailed.
    const CFailingWrites writes(0);
    m_table = DbOpen("Some.Dir/notes");
    EXPECT_THAT(DbGetFieldNames(m_table), ElementsAre("key", "n,I"));
    EXPECT_THAT(ReadAll(m_table, kPhysicalIndex), ElementsAre(DbRecord{"ab", "\1\0"s}));
    EXPECT_EQ(DbClose(m_table), Ok);
    EXPECT_FALSE(writes.HasFailed()) << "reading writes nothing";
}

TEST_F(Database, TellsAMissingTableFromOneThatCannotBeOpened) {
    WriteFile("EMPTY.DB", "");
    fs::create_directory("FOLDER.DB");
    // A folder of that name cannot be opened, yet it does not count as missing, and neither does a
    // name that is refused as a bad path.
    const std::tuple<const char*, DbError, bool> cases[] = {{"absent", DbError::CannotOpen, true},
                                                            {"folder", DbError::CannotOpen, false},
                                                            {"empty", DbError::DataFile, false},
                                                            {"ninechars", DbError::BadPath, false}};
    for (const auto& [name, error, missing] : cases) {
        EXPECT_EQ(DbOpen(name), nullptr) << name;
        EXPECT_EQ(g_dbError, error) << name;
        EXPECT_EQ(DbIsMissing(name), missing) << name;
    }
    EXPECT_EQ(DbCreate("t", 1000, {"a"}), nullptr);
    EXPECT_EQ(g_dbError, DbError::PageTooLarge);
}

TEST_F(Database, WithoutItsIndexFileCanOnlyBeReadInStoredOrder) {
    CreateBlocks({3});
    DbCreateIndex(m_table, "text", {"text"});
    EXPECT_EQ(DbClose(m_table), Ok);
    fs::remove("T.IDX");
    m_table = DbOpen("t");
    EXPECT_THAT(DbGetIndexNames(m_table), ElementsAre(kPhysicalIndex));
    EXPECT_THAT(ReadAll(m_table, kPhysicalIndex), ElementsAre(MakeBlock(3)));
    // The index could not take up the new record, so the insertion is refused, while reading in
    // stored order still works.
    EXPECT_EQ(DbInsert(m_table, nullptr, {"y"}), Error);
    EXPECT_EQ(g_dbError, DbError::NoIndexFile);
}

TEST_F(Database, PositionsStayAmongTheKeysOfTheirIndex) {
    // Between two indexes one that refused every key, since each is longer than a page allows.
    m_table = DbCreate("t", 64, {"k", "v"});
    DbCreateIndex(m_table, "a", {"k"});
    for (const char* key : {"x", "y"})
        ASSERT_EQ(DbInsert(m_table, nullptr, {key, std::string(40, 'v')}), Ok);
    // The creation fails, but the empty index stays and can be fetched by name below.
    EXPECT_EQ(DbCreateIndex(m_table, "b", {"v"}), Error);
    EXPECT_EQ(g_dbError, DbError::TooLong);
    DbCreateIndex(m_table, "c", {"k"});
    DbIndexHandle* const a = DbGetIndex(m_table, "a");
    DbIndexHandle* const b = DbGetIndex(m_table, "b");
    DbIndexHandle* const c = DbGetIndex(m_table, "c");
    DbRecord record;

    // With no keys of its own, b must report its ends and not run into the keys of a or c.
    EXPECT_EQ(DbFirst(m_table, b), AfterLast);
    EXPECT_EQ(DbLast(m_table, b), BeforeFirst);
    EXPECT_EQ(DbRead(m_table, b, record), BeforeFirst);
    // "z" lies behind every key of a, so the position is after the last one, and DbNext stays
    // there.
    EXPECT_EQ(DbFind(m_table, a, {"z"}), NotFound);
    EXPECT_EQ(DbRead(m_table, a, record), AfterLast);
    EXPECT_EQ(DbNext(m_table, a), AfterLast);

    EXPECT_EQ(DbFind(m_table, c, {"y"}), Found);
    EXPECT_EQ(DbSavePosition(m_table, c), Ok);
    EXPECT_EQ(DbFind(m_table, a, {"y"}), Found);
    // Deleting through a also moves c, which stood on the same record, along with c's saved
    // position. As "y" was the last key, all of them end up after the last entry.
    EXPECT_EQ(DbDelete(m_table, a), Ok);
    EXPECT_EQ(DbRead(m_table, a, record), AfterLast);
    EXPECT_EQ(DbRead(m_table, c, record), AfterLast);
    EXPECT_EQ(DbRestorePosition(m_table, c), AfterLast) << "the saved record had no successor";
    EXPECT_EQ(DbFirst(m_table, c), Ok);
    EXPECT_EQ(DbRead(m_table, c, record), Ok);
    EXPECT_EQ(record[0], "x");

    DbIndexHandle* const physical = DbGetIndex(m_table, kPhysicalIndex);
    for (const auto keyedOnly : {DbLast, DbSavePosition, DbRestorePosition}) {
        EXPECT_EQ(keyedOnly(m_table, physical), Error);
        EXPECT_EQ(g_dbError, DbError::NeedsKeyedIndex);
    }
}

TEST_F(Database, OrdersKeysByTheTypeOfTheirFields) {
    // Gives the bytes of a number as they lie in memory, zeros included.
    const auto real = [](auto number) {
        const auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
        return std::string(bytes.begin(), bytes.end());
    };
    const std::tuple<std::string, std::string, DbRecord> cases[] = {
        {"f", "", {"", "_", "a", "B", "\xE9"}},
        {"f,c", "", {"B", "_", "a"}},
        {"f", ":2,1", {"zz", "yyaz", "xxb"}},
        {"f,I", "", {"\xFF\xFF", "\2\0"s, "\1\1"}},
        {"f,U", "", {"\2\0"s, "\1\1", "\xFF\xFF"}},
        {"f,L", "", {"\0\0\0\x80"s, "\2\0\0\0"s, "\0\0\1\0"s}},
        {"f,F", "", {real(-2.F), real(-1.F), real(0.5F)}},
        {"f,D", "", {real(-2.), real(-1.), real(0.5)}},
        {"f,B:2", "", {"\0\2"s, "\1\1", "\xFF\0"s}},
    };
    for (const auto& [field, limit, ascending] : cases) {
        m_table = DbCreate("t", 0, {field});
        std::vector<DbRecord> want;
        // Records go in backwards, so that stored order cannot pass for index order, while want is
        // filled from the front and ends up ascending.
        for (auto value = ascending.rbegin(); value != ascending.rend(); ++value)
            DbInsert(m_table, nullptr, *want.insert(want.begin(), {*value}));
        EXPECT_EQ(DbCreateIndex(m_table, "i", {field + limit}), Ok) << field;
        EXPECT_EQ(DbClose(m_table), Ok);
        // Reopened so that the field types and the index have to come from the files.
        m_table = DbOpen("t");
        EXPECT_EQ(ReadAll(m_table, "I"), want) << field << limit;
        EXPECT_EQ(DbClose(m_table), Ok);
    }
}

TEST_F(Database, RefusesBadRecordsAndIndexesWithoutATrace) {
    m_table = DbCreate("t", 0, {"key", "text"});
    DbCreateIndex(m_table, "key", {"key"});
    DbIndexHandle* const index = DbGetIndex(m_table, "key");
    // The largest record: 482 + 1 for the key and 32283 + 1 for the text make 32767 bytes.
    EXPECT_EQ(DbInsert(m_table, index, {std::string(482, 'k'), std::string(32283, 't')}), Ok);
    EXPECT_THAT(GetBlocks(), ElementsAre(32767));
    const std::string before = ReadFile("T.DB") + ReadFile("T.IDX");

    // In turn: a key one character too long for the index, a record of 32768 bytes, a zero byte
    // inside text, and too few fields.
    const std::pair<DbRecord, DbError> records[] = {
        {{std::string(483, 'k'), ""}, DbError::TooLong},
        {{"", std::string(32766, 't')}, DbError::TooLong},
        {{"k\0k"s, ""}, DbError::BadValue},
        {{"k"}, DbError::BadValue}};
    for (const auto& [record, error] : records) {
        for (const auto change : {DbInsert, DbModify}) {
            EXPECT_EQ(change(m_table, index, record), Error);
            EXPECT_EQ(g_dbError, error);
        }
    }
    const std::tuple<std::string, std::string, DbError> indexes[] = {
        {"KEY", "text", DbError::IndexExists},
        {"other", "nothing", DbError::UnknownField},
        {"other", "text:0", DbError::UnknownField},
        {std::string(500, 'n'), "key", DbError::TooLong}};
    for (const auto& [name, descriptor, error] : indexes) {
        EXPECT_EQ(DbCreateIndex(m_table, name, {descriptor}), Error);
        EXPECT_EQ(g_dbError, error) << descriptor;
    }
    // GetBlocks flushes, so anything a refused call had left in memory would reach the files
    // before they are compared.
    EXPECT_THAT(GetBlocks(), ElementsAre(32767));
    EXPECT_EQ(ReadFile("T.DB") + ReadFile("T.IDX"), before);
}

TEST_F(Database, KeepsAUniqueIndexThatCouldNotTakeEveryRecord) {
    CreateBlocks({2, 2, 3});
    EXPECT_EQ(DbCreateIndex(m_table, "text,u", {"text"}), Error);
    // The first of the two equal records keeps its place in the index; the second is left out.
    EXPECT_THAT(ReadAll(m_table, "text,U"), ElementsAre(MakeBlock(2), MakeBlock(3)));
    // This is the record without a key in the index, and it can be deleted all the same.
    EXPECT_EQ(DbDelete(m_table, GoToRecord(1)), Ok);
    EXPECT_THAT(GetBlocks(), ElementsAre(2, -2, 3));
}

TEST_F(Database, SplitsAndMergesFreeBlocks) {
    CreateBlocks({10, 20, 30, 40});
    // Deletes the blocks of 10, 30 and 20. The last lies between two free ones, and joining them
    // also gains the two length fields of 2 bytes: 10 + 20 + 30 + 4 = 64.
    for (const int record : {0, 1, 0})
        DbDelete(m_table, GoToRecord(record));
    EXPECT_THAT(GetBlocks(), ElementsAre(-64, 40));
    // The rest is 64 - 50 = 14, of which 2 go to the length of the new free block, leaving 12.
    InsertBlock(50);
    EXPECT_THAT(GetBlocks(), ElementsAre(50, -12, 40));
    // Takes all 12 bytes, because the 2 left over would hold a length and nothing else.
    InsertBlock(10);
    // Shrinking 50 to 48 frees just 2 bytes, so the block keeps its size. Shrinking 40 to 37 frees
    // 3, enough for a free block of 1.
    DbModify(m_table, GoToRecord(0), MakeBlock(48));
    DbModify(m_table, GoToRecord(2), MakeBlock(37));
    EXPECT_THAT(GetBlocks(), ElementsAre(50, 12, 37, -1));
}

TEST_F(Database, MergesNoFreeBlockBeyondTheLargestABlockCanBe) {
    struct CCase {
        std::initializer_list<int> sizes;
        std::initializer_list<int> deletions;  // by place among the records left
        std::vector<int> want;
    };
    // 20000 + 15000 + 2 would exceed 32767, so those blocks stay apart. In the second case the
    // middle block joins the one before it, making 20002, and the one behind would again be too
    // much.
    const CCase cases[] = {
        {{20000, 15000}, {0, 0}, {-20000, -15000}},
        {{10000, 10000, 15000}, {0, 1, 0}, {-20002, -15000}},
    };
    for (const auto& [sizes, deletions, want] : cases) {
        CreateBlocks(sizes);
        for (const int record : deletions)
            ASSERT_EQ(DbDelete(m_table, GoToRecord(record)), Ok);
        EXPECT_EQ(GetBlocks(), want);
        ASSERT_EQ(DbClose(m_table), Ok);
    }
}

TEST_F(Database, ConsidersOnlyTheFreeBlockWithTheLastKey) {
    // Compared low byte first, 256 is 0, 1 and sorts before 2, which is 2, 0. The free block of 2
    // thus has the last key, and as it is too small, the new record goes to the end although 256
    // bytes are free.
    CreateBlocks({256, 5, 2, 5});
    DbDelete(m_table, GoToRecord(2));
    DbDelete(m_table, GoToRecord(0));
    InsertBlock(100);
    EXPECT_THAT(GetBlocks(), ElementsAre(-256, 5, -2, 5, 100));
}

TEST_F(Database, ObjectsFindTheirTableAndSayWhatFails) {
    CDbTable created;
    EXPECT_FALSE(created.Open("pairs"));
    EXPECT_TRUE(created.IsMissing());
    EXPECT_TRUE(created.Create({"a", "b"}));
    // Built before its index exists; the object finds the index once it has been created.
    CDbIndex pairs(created, "pair");
    EXPECT_EQ(pairs.Insert({"x", "y"}), Error);
    EXPECT_FALSE(pairs.Create({"c"}));
    EXPECT_TRUE(pairs.Create({"a", "b"}));
    EXPECT_EQ(pairs.Insert({"k", "2"}), Ok);
    EXPECT_EQ(pairs.Insert({"k", "1"}), Ok);
    EXPECT_TRUE(created.Close());
    EXPECT_EQ(pairs.First(), Error);
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Database error: can't create index"));

    CDbTable table("pairs");
    CDbIndex index(table, "pair");
    EXPECT_EQ(index.RestorePosition(), Error);
    // One value for a key of two fields is no full match, but it leaves the position on the first
    // "k", the record with "1", which is saved next.
    EXPECT_EQ(index.FindKeys("K"), NotFound);
    EXPECT_EQ(index.SavePosition(), Ok);
    EXPECT_EQ(index.FindKeys("K", "2"), Found);
    EXPECT_EQ(index.FindKeys("z", ""), NotFound);
    EXPECT_EQ(index.ReadAlloc(), std::nullopt);
    EXPECT_EQ(index.RestorePosition(), Ok);
    // The argument is the number of fields expected; 2 fits this table and 3 does not.
    EXPECT_EQ(index.ReadAlloc(2), (DbRecord{"k", "1"}));
    EXPECT_EQ(index.ReadAlloc(3), std::nullopt);
    // Leaves a change behind, so that closing has something to write when writes fail.
    EXPECT_EQ(index.Delete(), Ok);
    const CFailingWrites writes(0);
    EXPECT_FALSE(table.Close());
    // Create runs only because Open returns false, so both are tried.
    EXPECT_FALSE(table.Open("nowhere/t") || table.Create({"a"}));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Database error", "Database error",
                                                       "Database error: can't close database",
                                                       "Database error: can't create database"));
}

}  // namespace
}  // namespace vexo
