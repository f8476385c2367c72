/*
 * Checks which words of a text receive an index mark, and compares the index files of a small data
 * set byte for byte.
 */
#include "core/base/text_codes.h"
#include "mkdata/words.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using namespace std::string_literals;

TEST(MarkWords, MarksTheIndexedWordsAlone) {
    // The mark goes before the first letter of a word, so "5mg" is marked inside. A word that has
    // its mark gets no second one, but a \001 behind \034 is an operand and does not count as a
    // mark. Link targets stay unmarked, and a lone \034 at the end is copied.
    const std::pair<std::string, std::string> kCases[] = {
        {"The weaver's 5mg, 'B12'", "The \1weaver's 5\1mg, '\1B12'"},
        {"\1once \034\001fixed", "\1once \034\001\1fixed"},
        {"\034\02411|a3|see\034\025 it", "\034\02411|a3|\1see\034\025 \1it"},
        {"\034\023abc\034\023 \034\022N\034\022 x", "\034\023abc\034\023 \034\022N\034\022 \1x"},
        {"\036Akept \034\362high \034", "\036A\1kept \034\362\1high \034"},
    };
    for (const auto& [text, want] : kCases)
        EXPECT_EQ(MarkWords(text, {"the"}), want);
}

using IndexWriter = CDataSetTest;

TEST_F(IndexWriter, WritesTheFilesToTheByte) {
    Entry document = Document("B", "A 0.5 b. B\r\nb");
    document.author = "Wren D; Quill A.";
    document.attachments = {{.kind = Kind::Figure, .title = "B", .body = "b"}};
    OpenDataSet({.volumes = {{.number = 16, .entries = {document}}}, .stopWords = {"a"}});

    // The escapes are octal and numbers have their low byte first: \20\0 is volume 16. The stop
    // word "a" is listed too, but with four \377 bytes.
    EXPECT_EQ(ReadFile("disc/cmb.dcr"), "\1\0\20\0a\0\377\377\377\377b\0\0\0\0\0"s);
    EXPECT_EQ(ReadFile("disc/cmb.dcn"), "\4\0\0\0\12\0\0\0"s);
    EXPECT_EQ(ReadFile("disc/cmb.dcd"),
              "\1\0\20\0\2\0"
              "\1\0\4\0\1\200\2\0\3\0\4\0"
              "\2\0\2\0\1\200\1\100"s);
    // Authors are sorted by name, although the document names Wren first.
    EXPECT_EQ(ReadFile("disc/cmb.aur"), "Quill A\0\0\0\0\0Wren D\0\14\0\0\0"s);
    EXPECT_EQ(ReadFile("disc/16.dln"), "\0\0\0\0\10\0\0\0\377\377\377\377"s);
    EXPECT_EQ(ReadFile("disc/16.dld"), "\3\0\1\200\3\0\4\200\1\0\1\200"s);
    // The document's title is stored with its index mark, the figure's without.
    EXPECT_EQ(FindVolume(16)->GetTitle(1), "\1B");
    EXPECT_EQ(FindVolume(16)->GetTitle(2), "B");
}

}  // namespace
}  // namespace vexo
