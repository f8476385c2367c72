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
    std::optional<BtHandle> m_cursor;
};

TEST_F(BTree, WritesHeaderAndLeafToTheByte) {
    for (const int record : {3, 1, 2})
        ASSERT_EQ(BtInsert(*m_cursor, {"key", record}, Duplicates::Allowed), Ok);
    const std::string header = "\0\2\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\1\0\1\2"s;
    const std::string leaf =
        "\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0\3\0\xFD\1"
        "\xFD\1\3\0\1\0\0\0\xFD\1\3\0\2\0\0\0\xFD\1\3\0\3\0\0\0"s;
    EXPECT_EQ(GetBytes(), header + std::string(486, '\0') + leaf + std::string(469, '\0') + "key");
}

TEST_F(BTree, ShiftsBeforeItSplitsAndMergesWhatIsUnderfull) {
    Insert("acegi", 100);
    EXPECT_EQ(GetLeaves(), "ac|egi|");
    Insert("kmo", 100);
    EXPECT_EQ(GetLeaves(), "aceg|ikmo|");
    Delete("o", 100);
    Insert("b", 100);
    EXPECT_EQ(GetLeaves(), "abce|gikm|");
    Delete("abcg", 100);
    EXPECT_EQ(GetLeaves(), "e|ikm|");
    Delete("i", 100);
    EXPECT_EQ(GetLeaves(), "ekm|");
}

TEST_F(BTree, KeepsLongKeysWithinReachAndShrinksToNothing) {
    Insert("adbc", 200);
    Delete("cadb", 200);
    Insert("acbdfe", 484);
    EXPECT_EQ(GetLeaves(), "a|b|c|d|e|f|");
    Delete("abdcef", 484);
    EXPECT_EQ(GetLeaves(), "");

    const std::size_t length = GetBytes().size();
    Insert("ac", 240);
    Insert("b", 484);
    EXPECT_EQ(GetLeaves(), "a|b|c|");
    EXPECT_EQ(GetBytes().size(), length) << "freed pages are used again";
    EXPECT_EQ(BtInsert(*m_cursor, {std::string(485, 'z')}, Duplicates::Allowed), Error);
}

TEST_F(BTree, RefusesADuplicateInTheNextLeafAndChangesNothing) {
    Insert("ab", 300);
    const std::string before = GetBytes();
    const BtEntry a{std::string(300, 'a')};
    const BtEntry twin{std::string(300, 'B'), -1};
    EXPECT_EQ(BtInsert(*m_cursor, twin, Duplicates::Refused), Error);
    EXPECT_EQ(BtReplaceKey(*m_cursor, a, twin, Duplicates::Refused), Error);
    EXPECT_EQ(g_btErrorClass, BtErrorClass::DuplicateKey);
    EXPECT_EQ(BtReplaceKey(*m_cursor, a, {twin.key, 0}, Duplicates::Allowed), Error);
    EXPECT_EQ(g_btErrorClass, BtErrorClass::DuplicateEntry);
    EXPECT_EQ(g_btOperation, BtOperation::ReplaceKey);
    EXPECT_EQ(g_btErrorStep, BtStep::Insert);
    EXPECT_EQ(GetBytes(), before);
}

}  // namespace
}  // namespace vexo
