/*
 * Checks buffered reading and writing on real files in a sandbox directory, with strings in memory
 * as models for random access. Further tests fix what a reader gets at the end of a file and from
 * strings longer than asked for. Failures that end the program arrive as ProgramEnded, and the
 * prompter keeps their messages.
 */
#include "core/base/buffered_file.h"

#include <random>

#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using BufferedFile = CSandboxTest;

std::ptrdiff_t CountDescriptors() {
    // Listing the directory holds a descriptor of its own, which is in both counts and cancels out
    // when they are compared.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

TEST_F(BufferedFile, SevenFilesShareFourHandlesAndMatchTheirModels) {
    const std::ptrdiff_t descriptorsBefore = CountDescriptors();
    std::array<CBufferedFile, 7> files;
    std::array<std::string, 7> models;
    for (std::size_t i = 0; i < files.size(); ++i)
        files[i].Open(std::to_string(i), OpenMode::Create);

    std::mt19937 random(1);
    for (int step = 0; step < 2000; ++step) {
        const std::size_t i = random() % files.size();
        // The extra 1 lets a step start right at the end, where a write appends, and keeps the
        // divisor above zero for an empty model.
        const std::size_t at = random() % (models[i].size() + 1);
        const std::size_t count = random() % (step % 5 == 0 ? 1500 : 20);
        // A read past the end in an earlier step leaves a state that Seek does not lift.
        files[i].ClearState().Seek(at);
        if (random() % 2 == 0) {
            const std::string bytes(count, static_cast<char>(step));
            files[i].Write(bytes);
            // At 8 of 10 bytes, a write of 5 replaces the last 2 and leaves 13.
            models[i].replace(at, count, bytes);
        } else {
            ASSERT_EQ(files[i].ReadBlock(count), models[i].substr(at, count));
        }
        ASSERT_EQ(files[i].GetLength(), models[i].size());
        ASSERT_LE(CountDescriptors(), descriptorsBefore + 4);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].Close();
        EXPECT_EQ(ReadFile(std::to_string(i)), models[i]);
    }
}

TEST_F(BufferedFile, TheEndOfTheFileSticksUntilCleared) {
    WriteFile("f", "\x34\x12\x56");
    CBufferedFile file("F", OpenMode::Read);
    EXPECT_EQ(file.ReadNumber<std::uint16_t>(), 0x1234);
    // Only one of the four bytes is left: it becomes the low byte, and the missing ones count as
    // zero.
    EXPECT_EQ(file.ReadNumber<std::uint32_t>(), 0x56U);
    EXPECT_FALSE(file.IsGood());
    EXPECT_EQ(file.Seek(0).ReadByte(), 0);
    EXPECT_EQ(file.ClearState().ReadByte(), 0x34);
}

TEST_F(BufferedFile, ALongStringIsCutAndSkipped) {
    WriteFile("f", std::string(700, 'a') + "\0next\0open"s);
    CBufferedFile file("f", OpenMode::Read);
    EXPECT_EQ(file.ReadString(3), "aaa");
    EXPECT_EQ(file.ReadString(199), "next");
    // The last string has no terminator; its text is still returned, but the state turns bad.
    EXPECT_EQ(file.ReadString(199), "open");
    EXPECT_FALSE(file.IsGood());
}

TEST_F(BufferedFile, AnEndlessStringIsNotFollowed) {
    WriteFile("f", std::string(100'000, 'a'));
    CBufferedFile file("f", OpenMode::Read);
    EXPECT_EQ(file.ReadString(3), "aaa");
    EXPECT_FALSE(file.IsGood());
    EXPECT_LT(file.GetPosition(), 10'000U);
}

TEST_F(BufferedFile, FailingToOpenOrWriteIsFatal) {
    EXPECT_THROW(CBufferedFile("missing", OpenMode::Read), ProgramEnded);
    EXPECT_THROW(CBufferedFile(".", OpenMode::Read), ProgramEnded);

    CBufferedFile file("f", OpenMode::Create);
    file.Write("x");
    const CFailingWrites failing(0);
    EXPECT_THROW(file.Flush(), ProgramEnded);
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("File not found: missing", "File error: .", "Error writing file f"));
}

}  // namespace
}  // namespace vexo
