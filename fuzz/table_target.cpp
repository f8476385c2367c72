// The input is a script of reads and changes, and a table's data file, index file and journal.
#include <algorithm>

#include "core/db/database.h"
#include "core/db/fields.h"
#include "core/volume/notes_db.h"
#include "fuzz/fuzz_target.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

// It has the name of a note table, so that it can be taken for one.
constexpr std::string_view kTable = "17";
constexpr auto kFiles = std::to_array<std::string_view>({"17.DB", "17.IDX", "17.JNL"});
// Most seeds carry no journal. These two must stay the first names in kFiles, because Fuzz unpacks
// with the full list.
constexpr auto kTableFiles = std::span(kFiles).first<2>();
// Small enough for pages to be evicted.
constexpr std::size_t kBufferCount = 4;

// A single choice shapes the whole record, which keeps scripts short. Text lengths go up by one
// from field to field, modulo 23: choice 60 gives a text of 14 letters B in the first field and of
// 15 in the second.
DbRecord ChooseValues(DbHandle* table, CScript& script) {
    DbRecord values;
    const int choice = script.Choose(256);
    for (const std::string& descriptor : DbGetFieldNames(table)) {
        const DbField field(descriptor);
        const std::size_t size = field.IsText() ? (choice + values.size()) % 23 : field.minSize;
        values.emplace_back(std::min(size, kMaxRecordSize), static_cast<char>('A' + choice % 59));
        // The field list comes from the input, so a damaged table may declare a great many. The
        // cap bounds the record.
        if (values.size() == CScript::kMaxLength)
            break;
    }
    return values;
}

void ReadAll(DbHandle* table) {
    for (const std::string& name : DbGetIndexNames(table)) {
        DbIndexHandle* const index = DbGetIndex(table, name);
        DbRecord values;
        // A record that cannot be read is passed over and the walk goes on. Only one that was read
        // successfully must have a value for each field.
        for (DbResult at = DbFirst(table, index); at == DbResult::Ok; at = DbNext(table, index)) {
            if (DbRead(table, index, values) == DbResult::Ok)
                Require(values.size() == DbGetFieldNames(table).size(), "a record is whole");
        }
    }
}

void Change(DbHandle* table, CScript& script) {
    // Needs a table with at least one index, which is why MakeTable creates its indexes before it
    // calls this.
    DbIndexHandle* index = DbGetIndex(table, DbGetIndexNames(table).front());
    script.Play(
        [&] {
            // The names are fetched anew because another action can add an index. The chosen one
            // is then set to its first entry, so that the actions that follow have a position to
            // start from.
            const std::vector<std::string> names = DbGetIndexNames(table);
            index = DbGetIndex(table, names[script.Choose(names.size())]);
            DbFirst(table, index);
        },
        [&] { DbNext(table, index); }, [&] { DbLast(table, index); },
        [&] { DbFind(table, index, ChooseValues(table, script)); },
        [&] { DbSavePosition(table, index); }, [&] { DbRestorePosition(table, index); },
        [&] { DbInsert(table, index, ChooseValues(table, script)); },
        [&] { DbModify(table, index, ChooseValues(table, script)); },
        [&] {
            // Deletes one to eight times, since the count runs down to 0 inclusive: a choice of 0
            // deletes once, 7 deletes eight times.
            for (int count = script.Choose(8); count >= 0; --count)
                DbDelete(table, index);
        },
        [&] {
            const std::vector<std::string> fields = DbGetFieldNames(table);
            // The name is fixed, so a script that comes here twice asks for an index that may
            // already exist.
            DbCreateIndex(table, "new", {fields[script.Choose(fields.size())]});
        },
        [&] { Use(DbFlush(table)); });
}

void UseAsNotes(CScript& script) {
    const std::string key(1, static_cast<char>('a' + script.Choose(26)));
    Use(GetNote(kDrugVolume, key));
    // Storing may fail on a damaged table. Only a note reported as stored has to come back.
    if (SetNote(kDrugVolume, key, "A note", 1))
        Require(GetNote(kDrugVolume, key) == "A note", "a stored note comes back");
    // The letter is chosen anew, so the note deleted is often not the one just stored.
    Use(DeleteNote(kDrugVolume, std::string(1, static_cast<char>('a' + script.Choose(26)))));
}

void Fuzz(std::string_view input) {
    CScript script(UnpackFiles(input, kFiles));
    // Comes before anything opens the table, as both the notes and DbOpen use the buffers set up
    // here.
    DbInit(kBufferCount, 0);
    if (script.Choose(4) == 0)
        UseAsNotes(script);
    DbHandle* table = DbOpen(kTable);
    // An input that does not open as a table ends here. From this point on the table counts as
    // accepted, and changes must not make it unusable.
    if (!table)
        return;
    ReadAll(table);
    Change(table, script);
    Use(DbClose(table));

    // Opening the table again makes ReadAll go through what was stored and not through the state
    // of the old handle. It has to open whatever DbClose returned.
    table = DbOpen(kTable);
    Require(table != nullptr, "changes leave a table that opens");
    ReadAll(table);
}

// Small pages make a tree of several levels out of few records.
void MakeTable(std::size_t pageSize, const std::vector<std::string>& fields,
               const std::vector<std::string>& keys) {
    DbHandle* const table = DbCreate(kTable, pageSize, fields);
    DbCreateIndex(table, "a", keys);
    DbCreateIndex(table, "b,U", {fields.back()});
    // The page size doubles as the number of the script, so the two tables get different records
    // and changes.
    const std::string choices = CScript::Make(pageSize);
    CScript script(choices);
    // The indexes exist already, so each record is also entered into them one at a time.
    for (int record = 0; record < 24; ++record)
        DbInsert(table, nullptr, ChooseValues(table, script));
    // Seeds thus start from tables that have been through deletions and other changes, not only
    // through insertions.
    Change(table, script);
    Require(DbClose(table) == DbResult::Ok, "the seed is stored");
}

Inputs Seeds() {
    Inputs seeds;
    // Packs the table files as they are at the time of the call, so it has to follow each table
    // that is made. The number of seeds so far numbers the script.
    const auto addSeeds = [&] {
        for (int variant = 0; variant < 2; ++variant)
            seeds.push_back(PackFiles(CScript::Make(seeds.size()), kTableFiles));
    };
    // Stores 13 notes, under a, c, e and so on to y. A letter chosen by UseAsNotes thus has a note
    // about as often as not.
    for (char key = 'a'; key < 'z'; key += 2)
        Require(SetNote(kDrugVolume, {key}, "Note", key), "the seed is stored");
    // The leading zero is there to make the first choice 0, which sends this seed through
    // UseAsNotes while the table still holds notes.
    seeds.push_back(PackFiles({'\0', 2, 4}, kTableFiles));
    MakeTable(64, {"s", "i,I"}, {"s"});
    addSeeds();
    MakeTable(96, {"c,C", "u,U", "l,L", "f,F", "b,B3", "d,D"}, {"c,C:1,4", "l,L", "f,F", "b,B3"});
    addSeeds();
    // The sample table is stored under the names of the made one, since Fuzz opens no table but
    // kTable.
    CSandbox::WriteFile(kFiles[0], CSandbox::ReadFile(GetSamplePath("DCLASS.DB")));
    CSandbox::WriteFile(kFiles[1], CSandbox::ReadFile(GetSamplePath("DCLASS.IDX")));
    addSeeds();

    // A sealed journal that puts a byte back into the data file.
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length. As a plain literal, the text would end at its first
    // NUL and the journal would be empty.
    CSandbox::WriteFile(kFiles[2], "\0\0\x40\0\0\0\1\0\0\0x\x6C\xC4\x3C\x53\0"sv);
    // The only seed packed with all three names, so that the journal goes along with the data file
    // it belongs to.
    seeds.push_back(PackFiles(CScript::Make(0), kFiles));
    return seeds;
}

}  // namespace

const FuzzTarget kTableTarget{"table", Fuzz, Seeds};

}  // namespace vexo::fuzz
