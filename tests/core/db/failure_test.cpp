/*
 * Runs work on a small table while file writes fail, or after the files' bytes have been damaged,
 * and checks what the engine reports and what is left on disk. Create and Change hand back a table
 * that is still open, so the changes reach the files under the caller's DbClose or DbFlush.
 * FailEachWrite repeats such work with the failure one write later each time and compares both
 * files with their earlier bytes.
 */
#include <random>

#include "core/db/table_checks.h"
#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using enum DbResult;
using enum CFailingWrites::Duration;

class DatabaseFailure : public CSandboxTest {
protected:
    // Also covers tests that end early at an ASSERT or never close their table. It runs before the
    // base class is destroyed.
    ~DatabaseFailure() override { DbShutdown(); }

    // Small pages, so that a few records make a tree of several levels.
    static DbHandle* Create(int recordCount) {
        DbHandle* const table = DbCreate("t", 64, {"key", "text"});
        DbCreateIndex(table, "key", {"key"});
        // As 37 and 100 have no common factor, the first 100 keys differ and come unsorted: 0, 37,
        // 74, 11. The texts grow from empty to recordCount - 1 characters.
        for (int i = 0; i < recordCount; ++i)
            DbInsert(table, nullptr, {std::to_string(i * 37 % 100), std::string(i, 't')});
        return table;
    }

    static DbHandle* Change() {
        DbHandle* const table = DbOpen("t");
        DbIndexHandle* const index = DbGetIndex(table, "key");
        for (int i = 0; i < 4; ++i) {
            DbInsert(table, index, {std::to_string(i * 20), std::string(300, 'n')});
            // DbModify and DbDelete take no key but act where the index's cursor rests, so it has
            // to be placed first.
            DbFirst(table, index);
            DbModify(table, index, {"modified", std::string(i * 9, 'm')});
            DbDelete(table, index);
        }
        return table;
    }

    static std::pair<std::string, std::string> GetFiles() {
        return {ReadFile("T.DB"), ReadFile("T.IDX")};
    }

    // Fails each write of `work` in turn. Every time, the files must be as they were before.
    static void FailEachWrite(const std::function<DbHandle*()>& work,
                              CFailingWrites::Duration duration) {
        const auto before = GetFiles();
        // If the work makes n writes, rounds 0 to n - 1 fail and round n ends the loop with Ok.
        for (int successes = 0;; ++successes) {
            {
                // The inner block ends this object's life before the table is opened again, so the
                // repair runs with working writes.
                const CFailingWrites writes(successes, duration);
                // The work checks none of its own results, so DbClose alone has to report the
                // failure.
                const DbResult result = DbClose(work());
                ASSERT_EQ(result, writes.HasFailed() ? Error : Ok) << successes;
                if (result == Ok)
                    break;
            }
            (void)DbClose(DbOpen("t"));
            ASSERT_EQ(GetFiles(), before) << successes;
            ASSERT_FALSE(fs::exists("T.JNL"));
        }
        // Work that changed nothing would pass the comparisons above without proving anything.
        EXPECT_NE(GetFiles(), before);
        DbHandle* const table = DbOpen("t");
        CheckTable(table);
        EXPECT_EQ(DbClose(table), Ok);
    }
};

TEST_F(DatabaseFailure, AFailedWriteIsReportedAndLosesNothing) {
    for (const auto duration : {Once, FromThenOn}) {
        // The order matters: first there is no table, then Change needs the 40 records, and last
        // Create(1) replaces a table that a failure must bring back.
        FailEachWrite([] { return Create(40); }, duration);
        FailEachWrite(Change, duration);
        FailEachWrite([] { return Create(1); }, duration);
        fs::remove("T.DB");
        fs::remove("T.IDX");
    }
}

TEST_F(DatabaseFailure, AFailedFlushCanBeRepeated) {
    ASSERT_EQ(DbClose(Create(40)), Ok);
    DbHandle* table = Change();
    const std::vector<DbRecord> records = ReadAll(table, "key");
    {
        // Six writes pass before the rest fail, so the flush breaks off midway. Closing later,
        // with writes working, must store the same changes.
        const CFailingWrites writes(6, FromThenOn);
        EXPECT_EQ(DbFlush(table), Error);
    }
    EXPECT_TRUE(fs::exists("T.JNL"));
    EXPECT_EQ(DbClose(table), Ok);
    table = DbOpen("t");
    CheckTable(table);
    EXPECT_EQ(ReadAll(table, "key"), records);
}

TEST_F(DatabaseFailure, ATornJournalIsIgnored) {
    ASSERT_EQ(DbClose(Create(3)), Ok);
    // The length 2 is given because the literal starts with a zero byte and would otherwise count
    // as empty.
    WriteFile("T.JNL", std::string("\0\2", 2) + std::string(13, '\0'));  // would remove T.DB
    EXPECT_EQ(ReadAll(DbOpen("t"), "key").size(), 3);
}

TEST_F(DatabaseFailure, ACycleOfLeavesIsAnError) {
    ASSERT_EQ(DbClose(Create(40)), Ok);
    std::string bytes = ReadFile("T.IDX");
    const auto link = [&](std::size_t at) {
        return ReadLittleEndian<std::uint32_t>(bytes, at).value();
    };
    // Header offset 14 holds the last leaf's page. Its next link, at 8, is zero, so setting the
    // low byte to that of its previous link, at 4, leads the walk back one leaf.
    bytes[link(14) * 64 + 8] = static_cast<char>(link(link(14) * 64 + 4));
    WriteFile("T.IDX", bytes);
    EXPECT_EQ(ReadAll(DbOpen("t"), "key").size(), 40);
    // ReadAll stops alike at the end and at an error, so only g_dbError tells them apart.
    EXPECT_EQ(g_dbError, DbError::IndexEngine);
}

TEST_F(DatabaseFailure, DamageNeitherCrashesNorHangs) {
    ASSERT_EQ(DbClose(Create(40)), Ok);
    ASSERT_EQ(DbClose(Change()), Ok);
    const auto sound = GetFiles();
    // Without --gtest_shuffle the flag is 0 and so is the seed, which makes the damage the same in
    // each run.
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle));
    int noticed = 0;
    for (int round = 0; round < 400; ++round) {
        auto [data, index] = sound;
        for (int i = 0; i < 4; ++i) {
            std::string& bytes = i == 0 ? data : index;
            // Dividing and multiplying by 2 gives an even offset, 9 becoming 8. The value runs
            // from -2 to 45, so small numbers and the bytes FE and FF turn up.
            bytes[random() % bytes.size() / 2 * 2] = static_cast<char>(random() % 48 - 2);
        }
        WriteFile("T.DB", data);
        WriteFile("T.IDX", index);
        DbHandle* const table = Change();
        ReadAll(table, kPhysicalIndex);
        ReadAll(table, "key");
        noticed += g_dbError != DbError::None;
        DbIndexHandle* const key = DbGetIndex(table, "key");
        // Each pass removes a record, so this has to end on a damaged tree too.
        while (DbLast(table, key) == Ok && DbDelete(table, key) == Ok) {
        }
        (void)DbClose(table);
    }
    EXPECT_GT(noticed, 0);
}

}  // namespace
}  // namespace vexo
