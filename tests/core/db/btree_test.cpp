/*
 * Checks the B-tree index file through its cursor functions, from the bytes on disk up to searches
 * and cursor movement. The fixture creates T.IDX with one cursor on it. Changes go through that
 * cursor, and the helpers flush the pages before they read the file, so the structure is judged by
 * what was really written. Long keys of one repeated letter fill the pages quickly, which lets a
 * handful of insertions force splits, shifts and merges.
 */
#include "core/db/btree.h"

#include "core/db/table_checks.h"
#include "platform/ascii.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using enum DbResult;
using namespace std::string_literals;

class BTree : public CSandboxTest {
protected:
    // BtInit comes before any file is made, and the cursor is built only once the file exists. A
    // page size of 0 gives pages of 512 bytes here.
    void SetUp() override {
        BtInit(0, 0);
        m_file.emplace(CompareNoCase);
        ASSERT_TRUE(m_file->BtCreate("T.IDX", 0));
        m_cursor.emplace(*m_file);
    }

    // Each letter stands for a key of `length` such letters.
    void Insert(std::string_view letters, std::size_t length) {
        for (const char letter : letters)
            ASSERT_EQ(BtInsert(*m_cursor, {std::string(length, letter)}, Duplicates::Refused), Ok);
    }
    void Delete(std::string_view letters, std::size_t length) {
        for (const char letter : letters)
            ASSERT_EQ(BtDelete(*m_cursor, {std::string(length, letter)}), Ok) << letter;
    }

    std::string GetBytes() {
        EXPECT_TRUE(PcFile::PcFlushFiles(std::array{&m_file->pages}, "T.JNL"));
        return ReadFile("T.IDX");
    }
    // Gives the first letter of each key in order, with a bar closing each leaf: "ac|egi|" is two
    // leaves. An empty tree gives an empty string.
    std::string GetLeaves() {
        std::string letters;
        for (const auto& leaf : CheckTree(GetBytes(), m_file->compare)) {
            for (const BtEntry& entry : leaf)
                letters += entry.key.front();
            letters += '|';
        }
        return letters;
    }

    std::optional<BtFileInfo> m_file;
    // Declared after the file it refers to, so that it is destroyed first.
    std::optional<BtHandle> m_cursor;
};

TEST_F(BTree, WritesHeaderAndLeafToTheByte) {
    // Inserted out of order to show that equal keys are stored by record address.
    for (const int record : {3, 1, 2})
        ASSERT_EQ(BtInsert(*m_cursor, {"key", record}, Duplicates::Allowed), Ok);
    const std::string header = "\0\2\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\1\0\1\2"s;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. These 40
    // bytes, 469 zeros and a single copy of "key" shared by the three entries make up the 512 of
    // the page.
    const std::string leaf =
        "\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0\3\0\xFD\1"
        "\xFD\1\3\0\1\0\0\0\xFD\1\3\0\2\0\0\0\xFD\1\3\0\3\0\0\0"s;
    EXPECT_EQ(GetBytes(), header + std::string(486, '\0') + leaf + std::string(469, '\0') + "key");
}

TEST_F(BTree, ShiftsBeforeItSplitsAndMergesWhatIsUnderfull) {
    // A leaf has room for four keys of 100 letters but not for five, so the fifth insertion splits
    // it.
    Insert("acegi", 100);
    EXPECT_EQ(GetLeaves(), "ac|egi|");
    Insert("kmo", 100);
    EXPECT_EQ(GetLeaves(), "aceg|ikmo|");
    Delete("o", 100);
    // The left leaf is full with "aceg", but the right one has lost o, so g moves over and no
    // third leaf is made.
    Insert("b", 100);
    EXPECT_EQ(GetLeaves(), "abce|gikm|");
    // Once c is gone, e stands alone beside "gikm", and five keys would not fit in one leaf. Later
    // i goes, and the remaining three can merge.
    Delete("abcg", 100);
    EXPECT_EQ(GetLeaves(), "e|ikm|");
    Delete("i", 100);
    EXPECT_EQ(GetLeaves(), "ekm|");
}

TEST_F(BTree, KeepsLongKeysWithinReachAndShrinksToNothing) {
    Insert("adbc", 200);
    Delete("cadb", 200);
    // 484 letters is the longest key accepted, and a leaf holds just one of them.
    Insert("acbdfe", 484);
    EXPECT_EQ(GetLeaves(), "a|b|c|d|e|f|");
    Delete("abdcef", 484);
    EXPECT_EQ(GetLeaves(), "");

    // Measured with the tree empty: the file keeps the pages it has grown to.
    const std::size_t length = GetBytes().size();
    Insert("ac", 240);
    // The two keys of 240 letters share a leaf, and b belongs between them, so this single
    // insertion turns one leaf into three.
    Insert("b", 484);
    EXPECT_EQ(GetLeaves(), "a|b|c|");
    EXPECT_EQ(GetBytes().size(), length) << "freed pages are used again";
    EXPECT_EQ(BtInsert(*m_cursor, {std::string(485, 'z')}, Duplicates::Allowed), Error);
}

TEST_F(BTree, RefusesADuplicateInTheNextLeafAndChangesNothing) {
    Insert("ab", 300);
    const std::string before = GetBytes();
    const BtEntry a{std::string(300, 'a')};
    // Equal to b when case is ignored, but its address of -1 sorts before b's 0. Its place is
    // therefore at the end of a's leaf, and the equal key has to be looked for in the next one.
    const BtEntry twin{std::string(300, 'B'), -1};
    EXPECT_EQ(BtInsert(*m_cursor, twin, Duplicates::Refused), Error);
    EXPECT_EQ(BtReplaceKey(*m_cursor, a, twin, Duplicates::Refused), Error);
    EXPECT_EQ(g_btErrorClass, BtErrorClass::DuplicateKey);
    // Duplicate keys are allowed here, yet key and address together must still be unique.
    EXPECT_EQ(BtReplaceKey(*m_cursor, a, {twin.key, 0}, Duplicates::Allowed), Error);
    EXPECT_EQ(g_btErrorClass, BtErrorClass::DuplicateEntry);
    EXPECT_EQ(g_btOperation, BtOperation::ReplaceKey);
    EXPECT_EQ(g_btErrorStep, BtStep::Insert);
    // BtReplaceKey failed in its insert step, and a is still in place.
    EXPECT_EQ(GetBytes(), before);
}

TEST_F(BTree, FindsByKeyThenRecordAddress) {
    for (const auto& [key, record] : {std::pair{"ab", 9}, {"ab", 5}, {"ab", -4}, {"ad", 1}})
        ASSERT_EQ(BtInsert(*m_cursor, {key, record}, Duplicates::Allowed), Ok);
    struct CCase {
        const char* what;
        BtEntry searched;
        bool exact;
        DbResult want;
        BtEntry landed;
    };
    const CCase cases[] = {
        {"an equal key, past a negative address", {"AB"}, false, Found, {"ab", 5}},
        {"between two keys", {"ac"}, false, NotFound, {"ad", 1}},
        {"after every key", {"ae"}, false, AfterLast, {}},
        {"an equal pair", {"ab", 9}, true, Found, {"ab", 9}},
        {"an equal key with a lower address", {"ab", 7}, true, NotFound, {"ab", 9}},
        {"an equal key with a higher address", {"ab", 10}, true, NotFound, {"ad", 1}},
    };
    for (const auto& [what, searched, exact, want, landed] : cases) {
        const DbResult result =
            exact ? BtFindExact(*m_cursor, searched) : BtFind(*m_cursor, searched.key);
        EXPECT_EQ(result, want) << what;
        // After the last entry there is no current entry to compare.
        if (want != AfterLast) {
            EXPECT_EQ(m_cursor->current.entry.key, landed.key) << what;
            EXPECT_EQ(m_cursor->current.entry.record, landed.record) << what;
        }
    }
    // The last case left the cursor on "ad"; this steps past the end, and a single step back
    // returns to it.
    EXPECT_EQ(BtNext(*m_cursor), AfterLast) << "stays after the last entry";
    EXPECT_EQ(BtPrev(*m_cursor), Ok);
    EXPECT_EQ(m_cursor->current.entry.key, "ad");
}

TEST_F(BTree, CursorsOnARemovedEntryMoveToTheOneThatFollowed) {
    Insert("abc", 1);
    BtHandle resting(*m_file);
    EXPECT_EQ(BtFind(resting, "b"), Found);
    // The saved position and the current one are separate, and a deletion through another cursor
    // has to move both.
    BtSavePosition(resting);
    EXPECT_EQ(BtDelete(*m_cursor, {"b"}), Ok);
    EXPECT_EQ(resting.current.entry.key, "c");
    EXPECT_EQ(BtRestorePosition(resting), Ok);
    EXPECT_EQ(resting.current.entry.key, "c") << "the saved position moves too";
    EXPECT_EQ(BtDelete(*m_cursor, {"c"}), Ok);
    EXPECT_EQ(resting.current.status, AfterLast);
    EXPECT_EQ(BtPrev(resting), Ok);
    EXPECT_EQ(resting.current.entry.key, "a");
    EXPECT_EQ(BtPrev(resting), BeforeFirst);
    EXPECT_EQ(BtNext(resting), Ok);
    EXPECT_EQ(resting.current.entry.key, "a");
}

TEST_F(BTree, TheChecksumCoversTheHeaderFieldsAlone) {
    BtFileInfo small(CompareNoCase);
    ASSERT_TRUE(small.BtCreate("S.IDX", 20));
    ASSERT_TRUE(PcFile::PcFlushFiles(std::array{&small.pages}, "S.JNL"));
    EXPECT_EQ(ReadFile("S.IDX"),
              "\x26\0"s + std::string(22, '\0') + "\x26\0"s + std::string(12, '\0'))
        << "raised to the smallest page, whose size is also the checksum";

    Insert("k", 1);
    const std::string sound = GetBytes();
    // The first word is the page size, which is checked before the checksum.
    for (std::size_t byte = 2; byte < 32; ++byte) {
        // A fresh copy each time, so that exactly one bit differs from the sound file.
        std::string bytes = sound;
        bytes[byte] ^= '\x10';
        WriteFile("T.IDX", bytes);
        BtFileInfo file(CompareNoCase);
        const bool covered = byte < 26;
        EXPECT_EQ(file.BtOpen("T.IDX"), !covered) << byte;
        if (covered) {
            EXPECT_EQ(g_btErrorClass, BtErrorClass::BadChecksum) << byte;
        }
    }
}

}  // namespace
}  // namespace vexo
