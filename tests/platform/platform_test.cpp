/*
 * Tries the platform functions on real files in a sandbox directory: finding paths, replacing
 * files, INI files, code pages, the directory lock and starting programs. The tests share no state
 * and can run in any order.
 */
#include <array>

#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/path.h"
#include "platform/process.h"
#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using Platform = CSandboxTest;

TEST_F(Platform, PathsMatchInAnyCaseWithEitherSeparator) {
    WriteFile("Disc/DATA/17.TN", "upper");
    // This name and the next differ only in case, so the test needs a file system that keeps them
    // apart.
    WriteFile("Disc/DATA/a.db", "lower");
    WriteFile("Disc/DATA/A.DB", "upper");

    EXPECT_EQ(ResolvePath("disc\\data/17.tn"), "Disc/DATA/17.TN");
    EXPECT_EQ(ResolvePath("disc/data/a.db"), "Disc/DATA/a.db") << "the exact spelling wins";
    EXPECT_EQ(ResolvePath("D:\\data\\17.tn"), std::nullopt);
    // The directories are found in any case, but the last part need not exist and keeps its
    // spelling.
    EXPECT_EQ(ResolveNewPath("disc\\data\\New.ann"), "Disc/DATA/New.ann");

    const std::vector<DirectoryEntry> found = FindFiles("disc\\data\\*.tn");
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].name, "17.TN");
    EXPECT_EQ(found[0].size, 5U);
}

TEST_F(Platform, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    WriteFile("list", "old");
    for (int successes = 0;; ++successes) {
        const CFailingWrites failing(successes);
        const bool replaced = ReplaceFile("list", "new");
        // A failed write must never be reported as success, and without one the replacement must
        // not fail.
        ASSERT_EQ(replaced, !failing.HasFailed());
        EXPECT_EQ(ReadFile("list"), replaced ? "new" : "old");
        // Just the list itself: no temporary file stays behind, even after a failure.
        EXPECT_EQ(FindFiles("*").size(), 1U);
        if (replaced)
            break;
    }
}

TEST_F(Platform, WritingIniKeysKeepsEverythingElse) {
    // Mixed line ends, quotes, a trailing space and no line end at the close; writing has to cope
    // with all of them.
    WriteFile("A.INI", "; note\n[One]\nKey = \"a b\" \n\n[Two]\r\nkey=2");
    EXPECT_EQ(ReadIniString("a.ini", "ONE", "key"), "a b");
    EXPECT_EQ(ReadIniString("a.ini", "Two", "other"), std::nullopt);

    const std::array<IniSetting, 2> settings = {{{"key", "1"}, {"new", "x=y"}}};
    ASSERT_TRUE(WriteIniStrings("a.ini", "one", settings));
    ASSERT_TRUE(WriteIniStrings("a.ini", "Three", std::span(settings).first(1)));
    // All line ends are now alike, a new key goes before the blank line that closes its section,
    // and a new section goes to the end.
    EXPECT_EQ(ReadFile("A.INI"),
              "; note\r\n[One]\r\nkey=1\r\nnew=x=y\r\n\r\n[Two]\r\nkey=2\r\n[Three]\r\nkey=1\r\n");
}

TEST_F(Platform, AHugeIniFileIsNeitherReadNorReplaced) {
    // 5 GiB, more than 32 bits can hold. The key still stands at the start, so it is the size that
    // makes reading fail.
    constexpr std::uintmax_t kSize = 5ULL << 30;
    WriteFile("a.ini", "[s]\r\nk=v\r\n");
    std::filesystem::resize_file("a.ini", kSize);
    const IniSetting setting{"k", "w"};
    EXPECT_EQ(ReadIniString("a.ini", "s", "k"), std::nullopt);
    EXPECT_FALSE(WriteIniStrings("a.ini", "s", {&setting, 1}));
    EXPECT_EQ(std::filesystem::file_size("a.ini"), kSize);
}

TEST_F(Platform, EveryAnsiByteSurvivesUtf8AndForeignCharactersAreRefused) {
    std::string all;
    // An int, because a counter of one byte could never reach 256. Zero is left out.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
    EXPECT_EQ(AnsiToUtf8("\x80\x97\xB5\x9F"), "€—µŸ");
    EXPECT_EQ(Utf8ToAnsi("≥ 5"), std::nullopt);
    EXPECT_EQ(Utf8ToAnsi("\xC3"), std::nullopt);
    // A path is not refused: a character without an ANSI code becomes a question mark.
    EXPECT_EQ(PathToAnsi("/é/ж"), "/\xE9/?");
}

TEST_F(Platform, ADirectoryIsLockedOnlyWhileItsHolderLives) {
    {
        const CDirectoryLock first;
        EXPECT_FALSE(first.IsHeldByAnother());
        // A second lock sees the first as another holder even within one process.
        EXPECT_TRUE(CDirectoryLock().IsHeldByAnother());
    }
    EXPECT_FALSE(CDirectoryLock().IsHeldByAnother());
}

TEST_F(Platform, SaysWhetherAProgramStarted) {
    EXPECT_TRUE(StartProgram({"true"}));
    // The string is taken as the name of one program; a shell would have split it at the
    // semicolon.
    EXPECT_FALSE(StartProgram({"true; no such program"}));
}

}  // namespace
}  // namespace vexo
