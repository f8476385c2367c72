// Random work on a table and on a plain map, which must agree throughout. For a longer run with
// other seeds: --gtest_filter='DatabaseModel.*' --gtest_shuffle --gtest_repeat=500
#include <algorithm>
#include <map>
#include <random>

#include "core/db/open_table.h"
#include "core/db/table_checks.h"
#include "platform/ascii.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using enum DbResult;

// A record is {id, name, text}; the id is unique, and no text is used twice.
class CModel {
public:
    // The remainder is taken before the shift: seeds 0 to 3 give pages of 64, 128, 256 and 512
    // bytes, and seed 5 gives 128 again.
    explicit CModel(unsigned seed) : m_random(seed), m_pageSize(64 << seed % 4) {
        m_table = DbCreate("t", m_pageSize, {"id", "name", "text"});
        DbCreateIndex(m_table, kIndexes[0], {"id"});
        DbCreateIndex(m_table, kIndexes[1], {"name"});
        DbCreateIndex(m_table, kIndexes[2], {"name:2", "id"});
    }
    ~CModel() { DbShutdown(); }

    // While growing, 50 of 100 choices insert and 10 delete; afterwards it is 10 and 50. Either
    // way 18 modify, 21 find and one reopens.
    void Step(bool growing) {
        const int index = Pick(kIndexCount);
        const int choice = Pick(100);
        if (choice < (growing ? 50 : 10))
            Insert(index);
        else if (choice < 60)
            Delete(index);
        else if (choice < 78)
            Modify(index);
        else if (choice < 99)
            Find(index, MakeRecord());
        else
            Reopen();
        // A step through one index can move the cursors of the others, so all three are compared
        // each time. An empty record stands for a cursor that rests on nothing.
        for (int each = 0; each < kIndexCount; ++each) {
            DbRecord record;
            DbRead(m_table, GetIndex(each), record);
            ASSERT_EQ(record, m_resting[each]) << "index " << each << ", choice " << choice;
        }
    }

    void Reopen() {
        ASSERT_EQ(DbClose(m_table), Ok);
        m_table = DbOpen("t");
        // CheckTable reads the files themselves, which hold all changes here because the table has
        // just been closed.
        CheckTable(m_table);
        for (int index = 0; index < kIndexCount; ++index) {
            std::vector<DbRecord> want;
            for (const auto& [place, record] : m_sorted[index])
                want.push_back(record);
            ASSERT_EQ(ReadAll(m_table, kIndexes[index]), want);
            // ReadAll has moved the cursor, so it is put on the last record, and m_resting is set
            // to match.
            EXPECT_EQ(DbLast(m_table, GetIndex(index)), want.empty() ? BeforeFirst : Ok);
            m_resting[index] = want.empty() ? DbRecord() : want.back();
        }
    }

private:
    static constexpr int kIndexCount = 3;
    // The first index goes by id, the second by the whole name, the third by the name's first two
    // characters and then the id. GetKey must build its keys in this order.
    static constexpr const char* kIndexes[kIndexCount] = {"id,U", "name", "both"};

    // Equal keys are ordered by where their records are stored.
    using Place = std::pair<DbRecord, int>;

    int Pick(std::size_t count) { return static_cast<int>(m_random() % count); }
    DbIndexHandle* GetIndex(int index) { return DbGetIndex(m_table, kIndexes[index]); }

    DbRecord MakeRecord() {
        const int longest = m_pageSize - 30;
        // Short lengths make many equal names, and the last one, 34 for pages of 64, makes keys
        // that nearly fill a page. Braces evaluate from left to right, so a seed always gives the
        // same record.
        const int lengths[] = {Pick(3), Pick(3), Pick(30), Pick(longest), longest};
        std::string name(lengths[Pick(5)], 'a');
        for (int i = 0; i < 3 && i < std::ssize(name); ++i)
            name[i] = "abAB"[Pick(4)];
        // The serial number makes each record unique, which m_offsets needs, as it is keyed by the
        // whole record.
        return {std::to_string(Pick(600)), name,
                std::to_string(++m_serial) + std::string(Pick(90), 't')};
    }

    static DbRecord GetKey(int index, const DbRecord& record) {
        // The engine is expected to compare names without regard to case, so the model's keys are
        // lowered.
        const std::string name = ToLower(record[1]);
        const DbRecord keys[] = {{record[0]}, {name}, {name.substr(0, 2), record[0]}};
        return keys[index];
    }

    // Where the first record not less than this one is; an empty record when there is none.
    DbRecord LowerBound(int index, const Place& place) {
        const auto found = m_sorted[index].lower_bound(place);
        return found == m_sorted[index].end() ? DbRecord() : found->second;
    }

    bool IsIdTaken(const DbRecord& record) {
        // Offset 0 sorts before each stored record with the same key, so the search lands on the
        // first of them.
        const DbRecord found = LowerBound(0, {GetKey(0, record), 0});
        return !found.empty() && found[0] == record[0];
    }

    // The offset comes from the engine, since the model can't foretell where a record is stored,
    // yet needs it to order equal keys.
    void Add(const DbRecord& record, int offset) {
        m_offsets[record] = offset;
        for (int index = 0; index < kIndexCount; ++index)
            m_sorted[index][{GetKey(index, record), offset}] = record;
    }

    void Remove(const DbRecord& record) {
        for (int index = 0; index < kIndexCount; ++index) {
            const Place place{GetKey(index, record), m_offsets[record]};
            m_sorted[index].erase(place);
            // A cursor whose record goes away is expected on the one that followed it in that
            // index, or on nothing after the last.
            if (m_resting[index] == record)
                m_resting[index] = LowerBound(index, place);
        }
    }

    void Find(int index, const DbRecord& like) {
        const DbRecord key = GetKey(index, like);
        const DbRecord& found = m_resting[index] = LowerBound(index, {key, 0});
        ASSERT_EQ(DbFind(m_table, GetIndex(index), key),
                  !found.empty() && GetKey(index, found) == key ? Found : NotFound);
    }

    void Insert(int index) {
        const DbRecord record = MakeRecord();
        ASSERT_EQ(DbInsert(m_table, GetIndex(index), record), IsIdTaken(record) ? Error : Ok);
        // A refused insert must leave all cursors alone. An accepted one moves only the cursor of
        // the index it went through.
        if (!IsIdTaken(record))
            Add(m_resting[index] = record, GetIndex(index)->GetRecord());
    }

    void Delete(int index) {
        // One time in four the record to delete is the one where earlier steps left the cursor.
        if (Pick(4) != 0)
            Find(index, MakeRecord());
        // This has to be a copy: Remove overwrites m_resting while it still needs the record.
        const DbRecord old = m_resting[index];
        ASSERT_EQ(DbDelete(m_table, GetIndex(index)), old.empty() ? Error : Ok);
        if (!old.empty())
            Remove(old);
    }

    void Modify(int index) {
        Find(index, MakeRecord());
        const DbRecord old = m_resting[index];
        if (old.empty())
            return;
        DbRecord record = MakeRecord();
        for (const int field : {0, 1}) {
            if (Pick(2) == 0)
                record[field] = old[field];
        }
        // Keeping the old id is no clash, though IsIdTaken finds the record itself.
        const bool refused = record[0] != old[0] && IsIdTaken(record);
        ASSERT_EQ(DbModify(m_table, GetIndex(index), record), refused ? Error : Ok);
        if (refused)
            return;
        Remove(old);
        // The index's own cursor is expected on the record after the old one, so the new offset is
        // read from the physical index.
        Add(record, DbGetIndex(m_table, kPhysicalIndex)->GetRecord());
    }

    std::mt19937 m_random;
    int m_pageSize;
    int m_serial = 0;
    DbHandle* m_table;
    std::map<DbRecord, int> m_offsets;
    std::map<Place, DbRecord> m_sorted[kIndexCount];
    DbRecord m_resting[kIndexCount];
};

using DatabaseModel = CSandboxTest;

TEST_F(DatabaseModel, AgreesWithAMap) {
    constexpr int kSeeds = 8;
    constexpr int kSteps = 1200;
    // With shuffling, each random seed gets its own eight: 3 gives 24 to 31.
    const int first =
        GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * kSeeds : 0;
    for (int seed = first; seed < first + kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        DbShutdown();
        DbInit(seed % 3 == 0 ? 4 : 0, 0);
        CModel model(seed);
        // An ASSERT inside CModel leaves only the method it stands in, so the loop has to look for
        // failures itself.
        for (int step = 0; step < kSteps && !HasFailure(); ++step)
            model.Step(step < kSteps / 2);
        model.Reopen();
    }
}

}  // namespace
}  // namespace vexo
