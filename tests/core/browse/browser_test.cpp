/*
 * Drives the browser through two small made-up volumes and checks where the reader ends up. The
 * fixture supplies the data set and is also the browser's host: it answers a shown level by
 * selecting the entry proposed, and notes sections, picture windows and the interaction tool
 * instead of showing them. Tests move by entries, hits, links, history or title steps and then
 * compare the path, whose rows are joined into one string.
 */
#include "core/browse/browser.h"

#include <functional>

#include "core/browse/document_text.h"
#include "core/notes/history.h"
#include "core/search/search_state.h"
#include "core/text/plain_text.h"
#include "support/data_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;
using testing::ElementsAre;
using testing::IsEmpty;

// Open and Item find an entry by its label, which need not be its title.
Entry Labelled(Entry entry, std::string label) {
    entry.label = std::move(label);
    return entry;
}

Entry Doc(const std::string& title) {
    return Document(title, "Text of " + title, title);
}

Entry Attachment(Kind kind, const std::string& title) {
    return {.kind = kind, .title = title, .label = title};
}

Volume Textbook() {
    Entry second = Doc("B");
    second.attachments = {Attachment(Kind::Figure, "Figure 10"),
                          Attachment(Kind::Figure, "Figure 2"), Attachment(Kind::Table, "Table 1"),
                          Attachment(Kind::Table, "Legend")};
    Entry chapter = Heading("Chapter", {Doc("A"), second, Doc("C")});
    chapter.source = "Handbook.";
    chapter.author = "Quill A";
    Entry deep = Doc("Deep");
    // Twelve headings enclose Deep. With the program, the volume and the document itself, its path
    // has 12 + 3 = 15 rows.
    for (int depth = 0; depth < 12; ++depth)
        deep = Heading("Down", {deep});
    return {16,
            "Textbook",
            {chapter, Labelled(Heading("Index", {Alias("A"), Alias("B")}), "index"),
             Heading("Empty"), deep}};
}

Volume Formulary() {
    Entry first = Heading("Alphol", {Doc("Use"), Doc("Risk")});
    // These pictures hang on the heading and not on a document, so a hit on one has to open a
    // document below it.
    first.attachments = {Attachment(Kind::Figure, "Tablet"), Attachment(Kind::Structure, "Shape")};
    Entry names = Labelled(Heading("Drug names", {first, Alias("Use")}), "names");
    // Alphol and the alias are entries 0 and 1, so Drug10 is entry 2, Drug40 entry 32 and Drug69,
    // the last, entry 61.
    for (int i = 0; i < 60; ++i)
        names.children.push_back(Heading("Drug" + std::to_string(10 + i), {Document("Topic")}));
    names.flags = RF_SORTED;
    const Entry imprints =
        Labelled(Heading("Imprints", {Heading("AL 1", {Alias("Tablet")})}), "imprints");
    return {.number = 17,
            .name = "Formulary",
            .entries = {names, imprints, Heading("Interaction tool")},
            .indexLabels = {{IndexPosition::DrugNames, "names"},
                            {IndexPosition::DrugNamesEnd, "imprints"},
                            {IndexPosition::Imprints, "imprints"}}};
}

class Browser : public CDataSetTest, public BrowserHost {
protected:
    Browser() {
        // The history is global and would still hold what an earlier test left in it.
        g_historyList.clear();
        OpenDataSet({.volumes = {Textbook(), Formulary()}});
        m_browser.ShowStartScreen();
    }

    void OnLevelShown(int firstRow, int selectedRow) override {
        // SelectEntry takes an index in the whole level: with entry 60 in the first row, selected
        // row 1 is entry 61.
        m_browser.SelectEntry(firstRow + selectedRow, firstRow);
    }
    void OnDocumentShown(int section) override { m_section = section; }
    void OnVolumeOpened(CAnnotatedVolume& /*volume*/) override {}
    void OpenPicture(const CSaveList& figures, std::size_t index) override {
        m_windows.push_back(figures[index].title);
    }
    void ShowPictures(CAnnotatedVolume& volume, ItemNumber first) override {
        m_windows.push_back("modal " + volume.GetTitle(first));
    }
    void OnInteractions() override { m_windows.emplace_back("tool"); }

    void Open(VolumeNumber volume, const std::string& label) {
        m_browser.GoToHit({volume, Item(volume, label)});
    }

    // The rows below the program's, joined by slashes.
    std::string Path() const {
        std::string path;
        // Row 0 is the program's and is left out, so the start screen gives an empty path.
        for (int row = 1; row < m_browser.GetPathLength(); ++row)
            path += '/' + StripMarkup(m_browser.GetPathRow(row).title);
        return path;
    }
    // Without a slash rfind returns npos; adding 1 wraps it to 0, and the title of the start
    // screen is empty.
    std::string Title() const { return Path().substr(Path().rfind('/') + 1); }

    CBrowser m_browser{*this};
    int m_section = 0;
    std::vector<std::string> m_windows;
};

TEST_F(Browser, DescendsByEntriesAndClimbsByThePath) {
    for (const int entry : {0, 0, 0})
        m_browser.OpenEntry(entry);
    EXPECT_EQ(Path(), "/Textbook/Chapter/A");
    // The source and author are set on the chapter and head the document's text. B, reached
    // through the index below, comes without them.
    EXPECT_EQ(MarkupToPlainText(m_browser.GetText()),
              "SOURCE: Handbook.\r\nAUTHOR: Quill A\r\nText of A");
    EXPECT_EQ(m_browser.GetTopicTitle(2), "C");

    m_browser.GoUpToLevel(1);
    m_browser.OpenEntry(1);
    m_browser.OpenEntry(1);
    EXPECT_EQ(Path(), "/Textbook/Index/B") << "an alias stays where the reader found it";
    EXPECT_EQ(MarkupToPlainText(m_browser.GetText()), "Text of B");
    EXPECT_EQ(m_browser.GetFigureList().size(), 4U);
    EXPECT_EQ(m_browser.GetChosenLevel(), Item(16, "index"));
    m_browser.GoUpToLevel(2);
    EXPECT_EQ(Path(), "/Textbook/Index");

    m_browser.GoUpToLevel(1);
    // Opened as an entry of its level, the empty heading shows a level with nothing in it. Other
    // routes to such a heading refuse it, as a later test shows.
    m_browser.OpenEntry(2);
    EXPECT_EQ(m_browser.GetEntryCount(), 0);
    Open(16, "Deep");
    EXPECT_EQ(m_browser.GetPathLength(), 15);
    m_browser.GoUpToLevel(0);
    EXPECT_EQ(m_browser.GetEntryRow(1).title, "Formulary");
}

TEST_F(Browser, EachBackGoesOneDocumentFurther) {
    for (const char* title : {"A", "B", "C"}) {
        Open(16, title);
        // The letter's code serves as a section number that differs for each document, so getting
        // 'B' back shows that Back restores the section too.
        m_browser.SetTopSection(title[0]);
    }
    m_browser.OnBack();
    EXPECT_EQ(Title(), "B");
    EXPECT_EQ(m_section, 'B');

    // B was opened by Back and is not recorded again when it is left. Back from Deep therefore
    // returns to B and then goes on to A.
    Open(16, "Deep");
    for (const char* title : {"B", "A"}) {
        m_browser.OnBack();
        EXPECT_EQ(Title(), title);
    }
    EXPECT_FALSE(m_browser.CanGoBack());
}

TEST_F(Browser, APlaceThatIsNotThereChangesNothing) {
    // The fields are title, volume, item and section, with the numbers in hexadecimal. 63 is
    // volume 99, which the set lacks; ffff lies beyond the items of volume 16; the third entry has
    // no item at all. The last names volume 17 and item 3, which is Use: the root is 0, Drug names
    // 1 and Alphol 2.
    g_historyList = {"gone|63|1|0", "beyond|10|ffff|0", "cut|10", "good|11|3|0"};
    for (int i = 0; i < 3; ++i) {
        // An entry that fails is passed, so the next press reads the one after it; otherwise the
        // good entry would never be reached.
        m_browser.OnBack();
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("The document is not available."));
        EXPECT_EQ(Path(), "");
    }
    m_browser.OnBack();
    EXPECT_EQ(Path(), "/Formulary/Drug names/Alphol/Use");
}

TEST_F(Browser, AHeadingWithoutChildrenOpensNothingHoweverItIsChosen) {
    // The record after the empty heading is another chapter's.
    Entry empty = Heading("Empty");
    empty.label = "empty";
    OpenDataSet(
        {.volumes = {
             {16, "Book", {Heading("Chapter", {Doc("A"), empty}), Heading("Other", {Doc("Z")})}}}});
    const Location where{16, Item(16, "empty")};
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"hit", [&] { m_browser.GoToHit(where); }},
        {"link", [&] { m_browser.GoToLocation(where); }},
        {"bookmark, history or drill-down menu", [&] { m_browser.GoToEntry(where); }},
        {"topic box", [&] { m_browser.GoToTopic(1); }},
        {"Back", [&] { m_browser.OnBack(); }},
    };
    for (const auto& [way, choose] : kWays) {
        // Each route starts at A, so the path shows that nothing opened, not even the next
        // chapter's Z.
        Open(16, "A");
        ASSERT_EQ(m_browser.GetTopicTitle(1), "Empty");
        // Replaced after Open, which may have recorded the document it left, so that Back meets
        // the empty heading first.
        g_historyList = {MakeLocationEntry("Empty", where)};
        choose();
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("The document is not available."))
            << way;
        EXPECT_EQ(Path(), "/Book/Chapter/A") << way;
    }
}

// The root is no index entry whatever its flags claim: each route that names it opens what it
// opens for a sound root.
TEST_F(Browser, ARootThatClaimsToBeAnAliasOpensTheVolumesStartByEveryRoute) {
    constexpr std::size_t kHighByteOfRootFlags = 1;
    std::string table = ReadFile("disc/16.tn");
    // The shift binds tighter than the bar: the alias flag is moved down to fit the high byte and
    // added to the flags already there.
    table[kHighByteOfRootFlags] = static_cast<char>(table[kHighByteOfRootFlags] | RF_ALIAS >> 8);
    WriteFile("disc/16.tn", table);
    ReopenCatalog();
    const Location root{16, 0};
    const std::tuple<const char*, std::function<void()>, const char*> kWays[] = {
        {"bookmark or history", [&] { m_browser.GoToEntry(root); }, "/Textbook/Chapter/A"},
        {"hit", [&] { m_browser.GoToHit(root); }, "/Textbook/Chapter/A"},
        {"link", [&] { m_browser.GoToLocation(root); }, "/Textbook/Chapter/A"},
        {"position", [&] { m_browser.GoToPosition(16, 0); }, "/Textbook"},
        {"Back", [&] { m_browser.OnBack(); }, "/Textbook/Chapter/A"},
        {"hit button",
         [&] {
             g_pSearchState.m_pHits = {{1, 16, 0}};
             m_browser.StepHit(Direction::Forward);
         },
         "/Textbook/Chapter/A"},
    };
    for (const auto& [way, choose, path] : kWays) {
        // The start is in the other volume, so no route can pass by staying where it is.
        Open(17, "Use");
        g_historyList = {MakeLocationEntry("Root", root)};
        choose();
        EXPECT_EQ(Path(), path) << way;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << way;
    }
    // The hits are global and would outlast this test.
    g_pSearchState.m_pHits.clear();
}

TEST_F(Browser, TitleSteppingGoesThroughAnIndexInItsPlaceAndPassesAnEmptyHeading) {
    Open(16, "A");
    EXPECT_FALSE(m_browser.CanStepTitle(Direction::Backward));
    // The index's aliases lead back to the chapter, but they are stepped through where they stand.
    for (const char* path :
         {"/Textbook/Chapter/B", "/Textbook/Chapter/C", "/Textbook/Index/A", "/Textbook/Index/B",
          "/Textbook/Down/Down/Down/Down/Down/Down/Down/"
          "Down/Down/Down/Down/Down/Deep"}) {
        // The last of these steps passes the heading Empty and goes down through twelve levels at
        // once.
        m_browser.StepTitle(Direction::Forward);
        EXPECT_EQ(Path(), path);
    }
    EXPECT_FALSE(m_browser.CanStepTitle(Direction::Forward));
    m_browser.StepTitle(Direction::Backward);
    EXPECT_EQ(Path(), "/Textbook/Index/B");
    m_browser.StepTitle(Direction::Backward);
    EXPECT_EQ(Path(), "/Textbook/Index/A");
    // Before the index's first entry comes C, the document before the index, and not whatever
    // precedes the A that the alias stands for.
    m_browser.StepTitle(Direction::Backward);
    EXPECT_EQ(Path(), "/Textbook/Chapter/C");
}

// A heading without children at the end of a level, and one ending the level above it, are passed
// backwards as they are forwards: the record after them belongs to another level.
TEST_F(Browser, TitleSteppingPassesEmptyHeadingsThatEndALevelBothWays) {
    OpenDataSet({.volumes = {{16,
                              "Book",
                              {Heading("Chapter", {Doc("A"), Doc("B")}),
                               Heading("Index", {Heading("Bee", {Alias("B"), Heading("None")}),
                                                 Heading("Last")}),
                               Heading("After", {Doc("Z")})}}}});
    // None, which ends Bee, and Last, which ends the Index above it, are left out: neither has
    // anything to open.
    const std::vector<std::string> kWalk = {"/Book/Chapter/A", "/Book/Chapter/B",
                                            "/Book/Index/Bee/B", "/Book/After/Z"};
    Open(16, "A");
    // The first place is open already, so the walk begins with the second; the way back likewise
    // skips the place it starts from.
    for (auto step = kWalk.begin() + 1; step != kWalk.end(); ++step) {
        m_browser.StepTitle(Direction::Forward);
        EXPECT_EQ(Path(), *step);
    }
    EXPECT_FALSE(m_browser.CanStepTitle(Direction::Forward));
    for (auto step = kWalk.rbegin() + 1; step != kWalk.rend(); ++step) {
        m_browser.StepTitle(Direction::Backward);
        EXPECT_EQ(Path(), *step);
    }
    EXPECT_FALSE(m_browser.CanStepTitle(Direction::Backward));
}

TEST_F(Browser, APictureOpensOverTheDocumentThatListsIt) {
    Open(16, "Figure 2");
    EXPECT_EQ(Title(), "B");
    std::vector<std::string> titles;
    // With several pictures the call returns a list and opens no window. The one without a number
    // comes first, and Figure 2 stands before Figure 10, which plain text order would reverse.
    for (const CSaveListItem& figure : m_browser.OpenOrListPictures())
        titles.push_back(figure.title);
    EXPECT_THAT(titles, ElementsAre("Legend", "Figure 2", "Figure 10", "Table 1"));

    Open(17, "Tablet");
    EXPECT_EQ(Title(), "Use");
    m_browser.GoUpToLevel(3);
    m_browser.OpenStructure();
    m_browser.GoToIndex(IndexPosition::Imprints);
    // Entry 0 is the imprint AL 1, whose only entry is an alias of a picture. The host is
    // therefore asked through ShowPictures, not OpenPicture.
    m_browser.OpenEntry(0);
    m_browser.GoUpToLevel(1);
    m_browser.OpenEntry(2);
    EXPECT_THAT(m_windows, ElementsAre("Figure 2", "Tablet", "Shape", "modal Tablet", "tool"));
}

TEST_F(Browser, TopicsBelongToTheSelectedDrugAlone) {
    m_browser.GoToIndex(IndexPosition::DrugNames);
    EXPECT_TRUE(m_browser.IsInIndex(IndexPosition::DrugNames));
    ASSERT_TRUE(m_browser.OffersSubheadingSearch());
    // An exact match comes to the top row; else the entry it would stand before, under the one
    // before that.
    using Place = CBrowser::ListPlace;
    EXPECT_EQ(m_browser.FindSubheading("a"), (Place{0, 0}));
    EXPECT_EQ(m_browser.FindSubheading("drug40"), (Place{32, 0}));
    // The text would stand before Drug41, entry 33; with entry 32 at the top, that is row 1.
    EXPECT_EQ(m_browser.FindSubheading("drug405"), (Place{32, 1}));
    EXPECT_EQ(m_browser.FindSubheading("drug69"), (Place{61, 0}));
    // No entry sorts after this text, so the last one, 61, is selected, in the row under entry 60.
    EXPECT_EQ(m_browser.FindSubheading("zzz"), (Place{60, 1}));

    m_browser.FillTopicsOfSelection();
    EXPECT_EQ(m_browser.GetTopics().size(), 2U);
    // Entry 1 is the alias. Selecting it drops Alphol's two topics, and the chosen document is the
    // alias record, whose value is the item of Use.
    m_browser.SelectEntry(1, 0);
    EXPECT_THAT(m_browser.GetTopics(), IsEmpty());
    EXPECT_EQ(FindVolume(17)->GetRecordValue(m_browser.GetChosenDocument()), Item(17, "Use"));
    // The menu stops at 20 of the level's 62 entries.
    EXPECT_EQ(ListPopupEntries(*FindVolume(17), Item(17, "names")).size(), 20U);
}

TEST_F(Browser, HitSteppingStartsAtTheFirstHitAndResumesAtTheCurrentOne) {
    g_pSearchState.m_pHits = {{9, 16, Item(16, "C")}, {5, 17, Item(17, "Risk")}};
    Open(16, "A");
    m_browser.StepHit(Direction::Forward);
    EXPECT_EQ(Title(), "C");
    m_browser.StepHit(Direction::Forward);
    EXPECT_EQ(Title(), "Risk");
    EXPECT_FALSE(m_browser.CanStepHit(Direction::Forward));

    // This leaves the hit Risk for Use. The next hit step returns to Risk, although no hit follows
    // it.
    m_browser.StepTitle(Direction::Backward);
    m_browser.StepHit(Direction::Forward);
    EXPECT_EQ(Title(), "Risk");
}

TEST_F(Browser, ALevelShrinksToTheEntriesThatExist) {
    // Records take 10 bytes and begin with the root, so the chapter is at 10 and its first
    // document at 20, with the level size 8 bytes into it.
    constexpr std::size_t kLevelSizeOfFirstDocument = 2 * 10 + 8;
    // Two bytes replace two, so the other records keep their places. Read low byte first, they
    // claim 0x7FFF = 32767 entries, while the chapter has three, numbered 0 to 2.
    WriteFile("disc/16.tn",
              ReadFile("disc/16.tn").replace(kLevelSizeOfFirstDocument, 2, "\xFF\x7F"));
    ReopenCatalog();
    const LevelRecord level(*FindVolume(16), 1);
    EXPECT_EQ(level.GetAt(3), kNoItem);
    EXPECT_EQ(level.GetCount(), 3);
}

TEST_F(Browser, CopyAllHasTheCitationAndTheBody) {
    // The citation gives the volume, each heading on the way and the document, one to a line, and
    // the body follows.
    EXPECT_EQ(ReadDocumentAsPlainText(*FindVolume(17), Item(17, "Use")),
              "Formulary\r\nDrug names\r\nAlphol\r\nUse\r\nText of Use");
}

}  // namespace
}  // namespace vexo
