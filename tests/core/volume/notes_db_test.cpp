/*
 * Puts notes on the items of volume 16 and compares the places where a note leaves traces: the
 * answers of ReadNote and HasNote, the table 16 with its files 16.DB and 16.IDX, and the marks in
 * 16.ann. The fixture builds the volume afresh for each test, with an alias under a second
 * heading. WalkFailures repeats one change while a later and later write fails, then reopens the
 * catalogue so that the answers have to come from the files.
 */
#include "core/volume/notes_db.h"

#include "core/db/database.h"
#include "support/data_fixture.h"
#include "support/failing_writes.h"

namespace vexo {
namespace {

using namespace mkdata;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kBusy = "Error accessing database. The database may be busy.";

class Notes : public CDataSetTest {
protected:
    static constexpr ItemNumber kDosage = 2;
    static constexpr ItemNumber kStorage = 3;
    static constexpr ItemNumber kLongTitle = 4;
    // Under another heading than its target.
    static constexpr ItemNumber kAlias = 7;

    Notes() {
        Entry longTitle = Document("Long", "text");
        // The source becomes part of the title path, so 600 characters of it make an entry whose
        // path is too long to file a note under.
        longTitle.source = std::string(600, 's');
        // The title literal is in two pieces because D is a hexadecimal digit and would otherwise
        // be read as part of the escape before it. Items are numbered in reading order: Velcor 1,
        // its documents 2 to 4, Index 5, About 6 and the alias 7.
        const Entry drug = Heading("Velcor", {Document("\x1C\x03"
                                                       "Dosage",
                                                       "text", "dosage"),
                                              Document("Storage", "text"), longTitle});
        const Entry index = Heading("Index", {Document("About", "text"), Alias("dosage")});
        OpenDataSet({.volumes = {{16, "Book", {drug, index}}}});
    }

    static CAnnotatedVolume& Book() { return *FindVolume(16); }

    // Changes the dosage note with each write failing in turn, starting from `before` every time.
    void WalkFailures(const std::string& before, const std::string& after,
                      CFailingWrites::Duration duration);
};

TEST_F(Notes, AreFiledUnderTheTitlePathAndSharedWithAliases) {
    EXPECT_EQ(Book().ReadNote(kDosage), "");
    // Deleting a note that does not exist succeeds and must not create the table.
    EXPECT_TRUE(Book().WriteNote(kDosage, ""));
    EXPECT_FALSE(std::filesystem::exists("16.DB"));

    ASSERT_TRUE(Book().WriteNote(kAlias, "first"));
    ASSERT_TRUE(Book().WriteNote(kAlias, "Halve it\r\nin renal failure"));
    // Each item has two bits, lowest first: item 2 owns bits 4 and 5, and 0x10 is the lower of
    // them.
    EXPECT_EQ(ReadFile("16.ann").front(), '\x10');
    DbHandle* table = DbOpen("16");
    EXPECT_THAT(DbGetFieldNames(table), ElementsAre("key", "text", "refnum"));
    DbIndexHandle* index = DbGetIndex(table, "key");
    DbRecord record;
    DbFirst(table, index);
    DbRead(table, index, record);
    // The record names item 2 although both texts were written through item 7. As the only record,
    // it also shows that the second text replaced the first.
    EXPECT_THAT(record, ElementsAre("Velcor: Dosage", "Halve it\r\nin renal failure", "2"));
    EXPECT_EQ(DbNext(table, index), DbResult::AfterLast);
    EXPECT_EQ(DbClose(table), DbResult::Ok);

    ASSERT_TRUE(Book().WriteNote(kDosage, ""));
    EXPECT_EQ(Book().ReadNote(kAlias), "");
    EXPECT_FALSE(Book().HasNote(kAlias));
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(Notes, WhatIsTooLongIsRefusedAndChangesNothing) {
    const std::string longest(32749, 'x');
    ASSERT_TRUE(Book().WriteNote(kDosage, longest));
    // The limit is 32749 bytes, so two more bring the message that the note is over by 2.
    EXPECT_FALSE(Book().WriteNote(kDosage, longest + "yy"));
    EXPECT_FALSE(Book().WriteNote(kLongTitle, "note"));
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("by 2 or more"), HasSubstr("title")));
    EXPECT_EQ(Book().ReadNote(kDosage), longest);
    EXPECT_EQ(Book().ReadNote(kLongTitle), "");
    EXPECT_FALSE(Book().HasNote(kLongTitle));
}

TEST_F(Notes, ADamagedDatabaseIsNeverReplaced) {
    ASSERT_TRUE(Book().WriteNote(kDosage, "precious"));
    for (const char* name : {"16.DB", "16.IDX"}) {
        const std::string sound = ReadFile(name);
        WriteFile(name, "x");
        // Here nullopt means that the database could not be read; an empty string would mean that
        // there is no note.
        EXPECT_EQ(Book().ReadNote(kDosage), std::nullopt);
        EXPECT_FALSE(Book().WriteNote(kStorage, "new"));
        EXPECT_FALSE(Book().WriteNote(kDosage, ""));
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(kBusy, kBusy));
        // The marks still answer: the refused deletion has not cleared one, and the refused new
        // note has not set one.
        EXPECT_TRUE(Book().HasNote(kDosage));
        EXPECT_FALSE(Book().HasNote(kStorage));
        EXPECT_EQ(ReadFile(name), "x");
        WriteFile(name, sound);
    }
    EXPECT_EQ(Book().ReadNote(kDosage), "precious");
}

TEST_F(Notes, AFlagInDoubtIsSettledByTheDatabaseOnce) {
    ASSERT_TRUE(Book().WriteNote(kDosage, "note"));
    // 0xE0 gives item 2 the bit pair 10 and item 3 the pair 11, and both are settled by looking
    // into the table. The length is passed because the second byte is zero.
    WriteFile("16.ann", {"\xE0\0", 2});
    ReopenCatalog();
    EXPECT_TRUE(Book().HasNote(kDosage));
    EXPECT_FALSE(Book().HasNote(kStorage));
    EXPECT_EQ(ReadFile("16.ann").front(), '\x10');
}

void Notes::WalkFailures(const std::string& before, const std::string& after,
                         CFailingWrites::Duration duration) {
    // Ends after the first round in which no write failed. If a change took three writes, rounds 0
    // to 2 would each lose one and round 3 would be the last.
    for (int successes = 0, failed = true; failed; ++successes) {
        SCOPED_TRACE(before + " -> " + after + " at write " + std::to_string(successes));
        // Only the table goes. 16.ann keeps the marks of the round before, so the two writes below
        // have to bring them into line as well.
        for (const char* name : {"16.DB", "16.IDX"})
            std::filesystem::remove(name);
        ASSERT_TRUE(Book().WriteNote(kStorage, before) && Book().WriteNote(kDosage, before));

        bool written = false;
        {
            // The block ends the failures before the catalogue is reopened, so HasFailed has to be
            // asked inside it.
            const CFailingWrites failing(successes, duration);
            written = Book().WriteNote(kDosage, after);
            failed = failing.HasFailed();
        }
        EXPECT_EQ(m_prompter.TakeMessages().size(), written ? 0U : 1U);
        EXPECT_TRUE(written || failed);
        ReopenCatalog();
        const std::string& stored = written ? after : before;
        EXPECT_EQ(Book().HasNote(kDosage), !stored.empty());
        EXPECT_EQ(Book().ReadNote(kDosage), stored);
        EXPECT_EQ(Book().ReadNote(kStorage), before);
    }
}

TEST_F(Notes, WhicheverWriteFailsTheMarkAndTheNoteAgree) {
    using enum CFailingWrites::Duration;
    for (const auto duration : {Once, FromThenOn}) {
        WalkFailures("", "the first note", duration);
        WalkFailures("old", "a longer note", duration);
        WalkFailures("old", "", duration);
    }
}

}  // namespace
}  // namespace vexo
