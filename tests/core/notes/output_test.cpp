// The export and the print job.
#include "core/notes/print_job.h"
#include "core/notes/text_export.h"
#include "support/data_fixture.h"
#include "support/failing_writes.h"
#include "support/recording_canvas.h"
#include "support/styled_text.h"

namespace vexo {
namespace {

using namespace mkdata;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Page = std::vector<std::string>;

// Room for 20 lines of 53 characters.
constexpr Size kPage{600, 160 + 4 + 21 * CRecordingCanvas::kLineHeight};

// Sets up two small volumes and a save list, and collects what a print job draws, page by page.
class Output : public CDataSetTest {
protected:
    // Lists both documents of volume 17, then that of volume 16.
    void Open(const std::string& firstBody) {
        // Items are numbered in order of appearance: the heading Velcor is 1, Dosage 2 and Storage
        // 3, which is why the list below starts at 2. The "@@" in the second credit comes out as a
        // line break.
        const Entry drug =
            Heading("Velcor", {Document("Dosage", firstBody), Document("Storage", "Keep dry.")});
        OpenDataSet({.volumes = {{17, "Drugs", {drug}, "Drug credit"},
                                 {16, "Book", {Document("Gout", "It hurts.")}, "Book@@credit"}}});
        // Emptied first because a test may call Open several times, and the old items would
        // otherwise stay in the list.
        m_list = {};
        for (const CSaveListItem& item : {CSaveListItem{17, 2}, {17, 3}, {16, 1}})
            m_list.Add(item);
    }

    bool Export() {
        return SaveListToFile(m_list, [] { return "out.txt"; });
    }

    std::vector<Page> Print(CPrintJob job) {
        std::vector<Page> pages;
        // Returning true lets the job go on. The job calls this between pages but not after the
        // last one, so Print calls it once more itself.
        const auto endPage = [&] {
            m_drawn.insert(m_drawn.end(), m_printer.texts.begin(), m_printer.texts.end());
            pages.push_back(m_printer.TakeLines());
            return true;
        };
        EXPECT_TRUE(job.Print(m_printer, kPage, endPage));
        endPage();
        return pages;
    }

    CSaveList m_list;
    CRecordingCanvas m_printer{true};
    std::vector<CRecordingCanvas::Text> m_drawn;
    // The byte 0x97 is the em dash in Windows-1252, the encoding of the texts here. The export
    // test expects the same rule in UTF-8.
    const std::string m_rule = std::string(13, '\x97') + "Note" + std::string(13, '\x97');
};

// In the body, the index mark disappears and an "m" in the symbol style becomes a micro sign. The
// note goes through a different path: its control bytes stay, and only its characters are
// converted and its line ends made line feeds.
TEST_F(Output, TheExportIsUtf8WithLineFeedsAndHasChangedCitationsCreditsAndNotesAsTyped) {
    Open(
        "\x01See \x93"
        "Aldravol\x94 at 39 \xB0"
        "C; give 5 " +
        StyleCode(TS_SYMBOL) + "m");
    const std::string note = "mg \x1C\x13 a|b \x19\x01\t\xB5\r\nend\rnext";
    ASSERT_TRUE(FindVolume(17)->WriteNote(2, note));
    ASSERT_TRUE(Export());
    std::string dashes;
    // The dash takes three bytes in UTF-8, so it cannot be repeated as a single char as in m_rule.
    for (int i = 0; i < 13; ++i)
        dashes += "\u2014";
    const std::string rule = dashes + "Note" + dashes;
    EXPECT_EQ(ReadFile("out.txt"),
              "Drugs\nVelcor\nDosage\n\nSee \u201C"
              "Aldravol\u201D at 39 \u00B0"
              "C; give 5 \u00B5\n\n" +
                  rule +
                  "\n\nmg \x1C\x13 a|b \x19\x01\t\u00B5\nend\nnext\n\n"
                  "Storage\n\nKeep dry.\n\nDrug credit\n\n"
                  "Book\nGout\n\nIt hurts.\n\nBook\ncredit\n\n");
    // Volume 16 has no note, and looking for one during the export must not create a file.
    EXPECT_FALSE(std::filesystem::exists("16.DB"));
}

// An empty list gives an empty name. Otherwise the first item decides: the leading dot and blank
// go, the slash becomes a hyphen, and the colon, asterisks and brackets are dropped, while the
// curly quotes stay.
TEST_F(Output, TheNameOfferedIsTheFirstTitleWithoutWhatANameCannotHold) {
    OpenDataSet({.volumes = {{17, "Drugs", {Document(". Dose/day: *5* [mg] \x93x\x94", "text")}}}});
    m_list = {};
    EXPECT_EQ(ProposeTextFileName(m_list), "");
    m_list.Add({17, 1});
    m_list.Add({17, 0});
    EXPECT_EQ(ProposeTextFileName(m_list), "Dose-day 5 mg \x93x\x94");
}

TEST_F(Output, AFailedExportIsReportedAndLeavesTheOldFile) {
    Open("text");
    WriteFile("out.txt", "old");
    for (int successes = 0;; ++successes) {
        const CFailingWrites failing(successes);
        const bool written = Export();
        // Exactly one of the two must hold: an export that reports success after a failed write is
        // as wrong as one that fails without cause.
        ASSERT_NE(written, failing.HasFailed());
        if (written)
            break;
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Error writing file out.txt"));
        EXPECT_EQ(ReadFile("out.txt"), "old");
    }
    EXPECT_THAT(ReadFile("out.txt"), HasSubstr("It hurts."));
}

// The folder does not exist, so creation fails each time. Retry asks for the name again and Cancel
// gives up, which makes two requests.
TEST_F(Output, AFileThatCannotBeCreatedIsAskedForAgainOnRetry) {
    Open("text");
    int asked = 0;
    m_prompter.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_FALSE(SaveListToFile(m_list, [&] {
        ++asked;
        return "nowhere/out.txt";
    }));
    EXPECT_EQ(asked, 2);
}

// A damaged index does not make the export fail. A remark takes the note's place, and each run,
// export or print, shows the message once.
TEST_F(Output, ANoteThatCannotBeReadIsNotLeftOutSilently) {
    Open("text");
    ASSERT_TRUE(FindVolume(17)->WriteNote(2, "note"));
    WriteFile("17.IDX", "damaged");
    const std::string remark = "(The note on this item could not be read.)";
    EXPECT_TRUE(Export());
    EXPECT_THAT(ReadFile("out.txt"), HasSubstr(remark + "\n\nStorage"));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_THAT(Print(CPrintJob(m_list)).front(), Contains(remark).Times(1));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("cannot be read")));
}

// Storage follows Dosage without repeating the volume and the heading they share, and a volume's
// credit comes once, after its last document.
TEST_F(Output, DocumentsFollowEachOtherAcrossNumberedPages) {
    Open("Give 5 mg.");
    ASSERT_TRUE(FindVolume(17)->WriteNote(2, "Mine"));
    EXPECT_EQ(CPrintJob(m_list).GetTitle(), "3 VEXO Documents");
    EXPECT_THAT(Print(CPrintJob(m_list)),
                ElementsAre(Page{"Page 1", "Drugs", "Velcor", "Dosage", "Give 5 mg.", m_rule,
                                 "Mine", "Storage", "Keep dry.", "Drug credit"},
                            Page{"Page 2", "Book", "Gout", "It hurts.", "Book", "credit"}));
}

// Each body ends with something still open. A lone TC_STYLE at the end is the hardest case, as it
// takes the next byte for its operand and could swallow the start of whatever follows.
TEST_F(Output, NothingThatABodyLeavesOpenReachesThePrintedNote) {
    for (const std::string& open :
         {StyleCode(TS_SYMBOL) + StyleCode(TS_BOLD) + StyleCode('\xF0'), StyleCode(TS_NOBREAK),
          StyleCode(TS_LINK), std::string{TC_STYLE}, std::string{TC_LITERAL}}) {
        Open("Give" + open);
        // The control bytes typed in the note are left out in print, so "|\x1Ekg" shows as "|kg".
        // The bar itself is kept.
        ASSERT_TRUE(FindVolume(17)->WriteNote(2,
                                              "5 mg|\x1Ekg\r\n\x1D"
                                              "1 \x1Ctab"));
        EXPECT_THAT(Print(CPrintJob(m_list)).front(),
                    testing::IsSupersetOf({"Give", "5 mg|kg", "1 tab"}));
        const auto note = std::ranges::find(m_drawn, u"5 mg", &CRecordingCanvas::Text::text);
        ASSERT_NE(note, m_drawn.end());
        // Plain Arial 14 shows that neither the symbol face, nor bold, nor the size set in the
        // body has carried over.
        EXPECT_EQ(note->font, (Font{Face::Arial, 14}));
        // Without this, the search in the next round would find the note drawn in this one and
        // check the wrong font.
        m_drawn.clear();
    }
}

// The 60 characters wrap into 53 and 7. These two lines and the 18 numbered ones fill the 20 lines
// of the page exactly, so the blank lines at the end must not start a second sheet.
TEST_F(Output, AReadyMadeTextLosesNothingAtTheMarginAndWastesNoSheet) {
    const std::vector<Page> pages =
        Print(CPrintJob(std::string(60, 'x') + "\r\n" + NumberedLines(0, 18) + "\r\n\r\n"));
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0][1], std::string(53, 'x'));
    EXPECT_EQ(pages[0][2], std::string(7, 'x'));
    EXPECT_EQ(pages[0].back(), "17");
    EXPECT_EQ(CPrintJob("").GetTitle(), "1 VEXO Document");
    // A name for a file, from the first line that shows anything.
    EXPECT_EQ(CPrintJob("").GetFileTitle(), "1 VEXO Document");
    // Blank lines and style codes at the start are skipped, and the second line adds nothing to
    // the name.
    EXPECT_EQ(CPrintJob("\r\n \x1C\x07 Results: a/b \x1C\x02"
                        "2.5 mg\r\nsecond line")
                  .GetFileTitle(),
              "Results a-b 2.5 mg");
    // A name that begins with a dot would hide the file.
    EXPECT_EQ(CPrintJob(". \x1C\x02.5 mg").GetFileTitle(), "5 mg");
    // With 21 lines the job has to end a page. The callback refuses to go on, and Print must pass
    // that on as false.
    EXPECT_FALSE(CPrintJob(NumberedLines(0, 21)).Print(m_printer, kPage, [] { return false; }));
}

}  // namespace
}  // namespace vexo
