/*
 * Describes small volumes as data, has them built under disc, opens them through the catalogue and
 * checks texts, titles, walks through the tree, attachments, note flags and the choice of volumes.
 * Many tests share Textbook and address its records by label through At. The tests with damaged
 * data change the built files and call ReopenCatalog to have them read again; after that they
 * fetch the volume anew with FindVolume instead of using the earlier reference.
 */
#include <random>

#include "core/base/settings.h"
#include "core/base/text_codes.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using namespace std::string_literals;
using testing::ElementsAre;

// The details here are what the tests look for: attachments on a first document and on a heading,
// an alias to a document under another heading, a title graphic, and a source and a title that end
// in punctuation.
Volume Textbook() {
    Entry intro = Document("Intro", "First body", "intro");
    intro.attachments = {
        {.kind = Kind::Table, .title = "Table 1", .body = "cells", .label = "table"},
        {.kind = Kind::Figure, .title = "Figure 1", .payload = "pixels"}};
    Entry chapter = Heading("Heart", {intro, Document("Outlook", "Second body", "outlook")});
    chapter.source = "Handbook, chapter 1.";
    chapter.author = "Quill A";
    chapter.label = "chapter";

    // The question mark is followed by a style code. The title path must still see it as the end
    // of the title and put no colon behind it: Drug? Use.
    Entry drug = Heading("Drug?" + StyleCode(TS_BOLD),
                         {Document("Use", "", "use"), Document("Risk", "", "risk")});
    drug.attachments = {{.kind = Kind::Table, .title = "Doses", .label = "doses"},
                        {.kind = Kind::Structure, .title = "Shape", .payload = "a.m3d"}};
    Entry about = Document("About", "{B1}x{B2}", "about");
    // Makes the builder translate the codes in braces; the body then reads back as style bytes
    // around the x.
    about.inMarkupSource = true;
    Entry alias = Alias("outlook");
    alias.label = "alias";
    return {.number = 16,
            .name = "Textbook",
            .entries = {about, chapter, alias, drug},
            .credit = "One@@Two",
            .titleGraphic = Entry{.kind = Kind::Figure, .title = "Cover"},
            .scaleExponent = 4};
}

class Volumes : public CDataSetTest {
protected:
    CAnnotatedVolume& Open(const Volume& volume) {
        OpenDataSet({.volumes = {volume}});
        return *FindVolume(volume.number);
    }
    // Looks in volume 16 only, so a test that uses labels has to give its volume that number.
    ItemNumber At(const std::string& label) const { return Item(16, label); }

    // Overwrites bytes in place, so the file keeps its length as long as the patch ends within it.
    // An offset beyond the end makes replace throw.
    static void Patch(const std::string& path, std::size_t offset, std::string_view bytes) {
        WriteFile(path, ReadFile(path).replace(offset, bytes.size(), bytes));
    }
};

TEST_F(Volumes, GiveTheirTexts) {
    const CVolume& volume = Open(Textbook());
    EXPECT_EQ(volume.GetName(), "Textbook");
    EXPECT_EQ(volume.GetCredit(), "One\r\nTwo");
    EXPECT_EQ(StripMarkup(volume.GetText(At("alias")).body), "Second body");
    EXPECT_EQ(volume.GetText(At("chapter")).author, "Quill A");
    EXPECT_EQ(volume.GetTitle(At("about")), "About ");
    EXPECT_EQ(volume.GetText(At("about")).body, "\034\002x\034\002");
    // A number beyond the last record gives an empty title, not an error.
    EXPECT_EQ(volume.GetTitle(5000), "");

    EXPECT_EQ(volume.GetRecord(volume.GetChild(At("intro"), 2)).title, "Figure 1");
    // DecodeData takes no item: it works on what ReadData has loaded, so the order of these two
    // calls matters.
    EXPECT_EQ(volume.ReadData(6).substr(0, 2), kBitmapTag);
    EXPECT_EQ(volume.DecodeData(), "pixels");
}

TEST_F(Volumes, ATextThatIsCutShortSaysSo) {
    OpenDataSet({.volumes = {{16, "Book", {Document("Dose", "Give 50 mg twice a day")}}}});
    // Two bytes less are enough to have the whole body replaced by the message; the part that
    // could still be read is not shown.
    std::filesystem::resize_file("disc/16.chk", std::filesystem::file_size("disc/16.chk") - 2);
    ReopenCatalog();
    EXPECT_EQ(FindVolume(16)->GetText(1).body, "(This text could not be read.)");
}

TEST_F(Volumes, JoinTitles) {
    const CVolume& volume = Open(Textbook());
    // The source stands in front of the chapter's path. Its final period stays before the
    // chapter's own title but is dropped in the path of a document below it.
    const std::pair<const char*, const char*> kPaths[] = {
        {"about", "About "},
        {"chapter", "Handbook, chapter 1.: Heart"},
        {"outlook", "Handbook, chapter 1: Heart: Outlook"},
        // Listed at the top, after the chapter whose last record it follows.
        {"alias", "Outlook"},
        {"use", "Drug? Use"},
    };
    for (const auto& [label, want] : kPaths)
        EXPECT_EQ(StripMarkup(volume.GetTitlePath(At(label))), want);
    // The qualified title runs the other way round, with the document before its heading.
    EXPECT_EQ(StripMarkup(volume.WriteQualifiedTitle(At("intro"))), "Intro: Heart");
}

// A heading without children has no leaf: both ways, the reading order goes on past it.
TEST_F(Volumes, ReadingOrderPassesAHeadingWithoutChildrenBothWays) {
    const CVolume& volume = Open({16,
                                  "Book",
                                  {Heading("A", {Document("First", "", "first")}), Heading("Empty"),
                                   Heading("B", {Document("Second", "", "second")})}});
    for (const Climb climb : {Climb::ToParent, Climb::ToPlace}) {
        EXPECT_EQ(volume.GetNextInOrder(At("first"), climb), At("second"));
        EXPECT_EQ(volume.GetPrevInOrder(At("second"), climb), At("first"));
    }
}

TEST_F(Volumes, ReadingOrderStopsAtBothEnds) {
    const CVolume& volume = Open(Textbook());
    // The order holds documents and the alias, but no headings or attachments. With kNoItem at
    // both ends, the first and last leaf can be checked by the same two lines as the others.
    const std::vector<ItemNumber> leaves = {kNoItem,     At("about"), At("intro"), At("outlook"),
                                            At("alias"), At("use"),   At("risk"),  kNoItem};
    EXPECT_EQ(volume.GetFirstChild(0), At("about")) << "steps over the title graphic";
    for (std::size_t i = 1; i + 1 < leaves.size(); ++i) {
        EXPECT_EQ(volume.GetNextInOrder(leaves[i]), leaves[i + 1]) << i;
        EXPECT_EQ(volume.GetPrevInOrder(leaves[i]), leaves[i - 1]) << i;
    }
}

TEST_F(Volumes, FindOwnAndSharedAttachments) {
    const CVolume& volume = Open(Textbook());
    EXPECT_EQ(volume.GetChildCount(At("intro")), 2);
    // Attachments are counted as children of the first document, yet their parent is the heading
    // above it.
    EXPECT_EQ(volume.GetParent(At("table")), At("chapter"));
    EXPECT_EQ(volume.GetChildCount(At("outlook")), 0);
    // The result is a count with a flag bit mixed in, so it cannot be used as a plain number. The
    // attachments were given to the heading and are found through its first document.
    EXPECT_EQ(volume.GetChildCount(At("use")), 2 | kHasStructure) << "up to the end record";
    EXPECT_EQ(volume.GetChild(At("use"), 1), At("doses"));
    EXPECT_EQ(volume.GetChild(At("use"), 3), kNoItem);
    EXPECT_EQ(volume.GetTitle(volume.GetChild(0, 1)), "Cover");
}

TEST_F(Volumes, FindTitlesInALevelOfLongRecords) {
    Volume index{.number = 16, .name = "Index"};
    // The keys run from 100000 to 231998 in steps of two. All have six digits, so alphabetical and
    // numerical order agree, and each odd number falls between two entries. 66000 entries also
    // exceed what 16 bits can count.
    for (int i = 0; i < 66000; ++i)
        index.entries.push_back(Heading("Key" + std::to_string(100000 + 2 * i)));
    const CVolume& volume = Open(index);
    // 14 bytes a record, where the table written by hand in the next test has 10. The two extra
    // records are the one at the start and the one at the end.
    ASSERT_EQ(ReadFile("disc/16.tn").size(), 66002U * 14);

    const std::pair<const char*, std::uint32_t> kCases[] = {
        {"a", 0}, {"key100000", 0}, {"key100001", 1}, {"KEY231998", 65999}, {"z", 66000}};
    for (const auto& [key, want] : kCases) {
        // The sum of index and keyIsAfter is the place where the key belongs: 1 for key100001,
        // which lies between entries 0 and 1, and 66000 for z, which lies after the last. Case is
        // ignored.
        const TitleMatch match = volume.FindTitle(1, key);
        EXPECT_EQ(match.index + match.keyIsAfter, want) << key;
        EXPECT_EQ(match.item, match.index + 1) << key;
    }
}

TEST_F(Volumes, EveryWalkEndsOnADamagedTable) {
    const std::uint32_t count = Open(Textbook()).GetRecordCount();
    // A fixed seed gives the same 200 tables in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string table;
        for (std::uint32_t i = 0; i < count; ++i) {
            // No record carries the end flag, so the walks cannot count on finding one.
            AppendLittleEndian<std::uint16_t>(table, random() & ~RF_END);
            // The remainder goes up to count + 1, so some references point just past the table.
            AppendLittleEndian<std::uint32_t>(table, random() % (count + 2));
            AppendLittleEndian<std::uint16_t>(table, random() % (count + 2));
            AppendLittleEndian<std::uint16_t>(table, random() % (count + 2));
        }
        WriteFile("disc/16.tn", table);
        ReopenCatalog();
        const CVolume& volume = *FindVolume(16);
        // Goes one beyond the last record on purpose, as the walks must cope with such a start
        // too.
        for (ItemNumber item = 0; item <= count; ++item) {
            for (const ItemNumber found :
                 {volume.GetNextInOrder(item), volume.GetPrevInOrder(item),
                  volume.GetChild(item, 1), volume.GetNextSibling(item, 0xFFFFFFFF)})
                ASSERT_TRUE(!IsItem(found) || found < count);
            // A lineage longer than the table would have passed some record twice.
            ASSERT_LE(volume.GetLineage(item).size(), count);
            ASSERT_LE(volume.FindTitle(item, "z").index, count);
        }
    }
}

TEST_F(Volumes, LongRunsOfOneByteCostNoMoreThanTheirLength) {
    constexpr ItemNumber kItem = 500'000;
    Open(Textbook());
    Patch("disc/16.inf", 16, "\xFF\xFF\xFF\xFF");
    // The return type has to be spelled out: a deduced one would drop the reference and copy the
    // volume. Two records more than kItem keep that item inside the table.
    const auto fillTable = [&](char byte) -> const CVolume& {
        WriteFile("disc/16.tn", std::string(14 * (kItem + 2), byte));
        ReopenCatalog();
        return *FindVolume(16);
    };
    // Attached records that all claim to have siblings.
    EXPECT_EQ(fillTable('\x70').GetPrevSibling(kItem), kNoItem);
    // Headings that each open a level.
    EXPECT_EQ(fillTable('\x80').GetLineage(kItem).size(), 256U);
}

TEST_F(Volumes, TextsOfAbsurdLengthAreNotBelieved) {
    const std::string endless(kLongestText + 1, '\r');
    const CVolume& volume = Open({16, "Book", {Document(std::string(3000, '.'), endless, "a")}});
    // A title is cut to 2000 characters, whereas a text that is too long is replaced as a whole.
    EXPECT_EQ(volume.GetTitle(At("a")).size(), 2000U);
    // The message has 30 characters, so 40 still show whether anything follows it, and a failure
    // does not print the endless text.
    EXPECT_EQ(volume.GetText(At("a")).body.substr(0, 40), "(This text could not be read.)");
}

TEST_F(Volumes, NoteFlagsAreSharedWithAliasesAndSurviveAReopening) {
    CAnnotatedVolume& volume = Open(Textbook());
    ASSERT_EQ(At("outlook"), 8U);
    // SetNoteFlag returns the earlier state, hence false for each first call and true when the
    // flag is cleared further down.
    EXPECT_FALSE(volume.SetNoteFlag(At("alias"), true));
    EXPECT_FALSE(volume.SetNoteFlag(At("about"), true));
    EXPECT_FALSE(volume.SetNoteFlag(At("chapter"), true));
    // With two bits per item, item 8 begins at bit 16, the lowest bit of the third byte. The flag
    // set through the alias has landed there. The suffix s keeps the zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(ReadFile("16.ann"), "\x40\x00\x01\x00"s);

    ReopenCatalog();
    EXPECT_TRUE(FindVolume(16)->HasNote(At("outlook")));
    EXPECT_TRUE(FindVolume(16)->SetNoteFlag(At("outlook"), false));
    EXPECT_FALSE(FindVolume(16)->HasNote(At("alias")));
}

TEST_F(Volumes, TheCatalogueKeepsTheListedOrderAndSkipsWhatItCannotUse) {
    OpenDataSet({.volumes = {{.number = 18}, {.number = 20}, {.number = 21}, {.number = 17}}});
    std::filesystem::remove("disc/20.inf");
    Patch("disc/21.inf", 0, "XX");
    // The fourth number in the list, 17, becomes 0x8011, low byte first. The volume must still be
    // found as 17, and a query may carry the top bit as well.
    Patch("disc/cmb.dcr", 8, "\x11\x80");
    ReopenCatalog();
    ASSERT_EQ(GetVolumes().size(), 2U);
    EXPECT_EQ(GetVolumes()[0]->GetNumber(), 18);
    EXPECT_TRUE(IsVolumeSelected(0x8011));
    FindVolume(17)->Deselect();
    EXPECT_FALSE(IsVolumeSelected(17));

    // Unlike a lost file or a wrong beginning, for which a volume is just skipped, this ends the
    // program.
    Patch("disc/17.inf", 2, "\x91\x01");
    EXPECT_THROW(ReopenCatalog(), ProgramEnded);
    EXPECT_THAT(m_prompter.messages, ElementsAre(testing::HasSubstr("later version")));
}

TEST_F(Volumes, AreLookedForAgainWhereTheUserSaysTheDataIs) {
    OpenDataSet({.volumes = {{.number = 18}, {.number = 17}, {.number = 16}}});
    // As an installation leaves them: the volume list and one volume beside the program.
    for (const auto& file : std::filesystem::directory_iterator("disc")) {
        const std::string name = file.path().filename().string();
        if (name == "cmb.dcr" || name.starts_with("17."))
            std::filesystem::copy_file(file.path(), name);
    }
    // Volume 17 can now be opened only beside the program, and 16 and 18 only under disc, so the
    // full list needs both places.
    std::filesystem::remove("disc/17.inf");
    // The stored location leads nowhere, so the user is asked; the answer is used at once and
    // stored for the next start.
    WriteDataLocation("E:");
    m_prompter.locations = {"disc"};
    ReopenCatalog();
    std::vector<VolumeNumber> numbers;
    for (const auto& volume : GetVolumes())
        numbers.push_back(volume->GetNumber());
    EXPECT_THAT(numbers, ElementsAre(18, 17, 16));
    EXPECT_EQ(ReadDataLocation(), "disc");
}

}  // namespace
}  // namespace vexo
