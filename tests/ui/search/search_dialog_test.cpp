/*
 * Drives the search dialog by keys, clicks and a clock set by hand, and reads the outcome from its
 * summary rows and its result set. Typing moves the word list soon, while the search waits until
 * 600 ms have passed without a key; a chosen recent statement and Enter in the word list act
 * without that wait. A result set handed to a new dialog brings the last search back. A statement
 * that cannot be run is explained in the place of the rows.
 */
#include "ui/search/search_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/base/settings.h"
#include "ui/search/database_select_dialog.h"
#include "ui/search/index_word_list_box.h"
#include "ui/search/summary_list.h"
#include "ui/support/ui_test.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;
using mkdata::Document;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Two volumes, so that choosing between them matters: failure is in both, heart and asthma in the
// first alone, and only the second has an author. Titles are searched with the text, so heart
// occurs twice in one document.
class SearchDialog : public CUiTest {
protected:
    SearchDialog() {
        OpenDataSet(
            {{{1, "Book", {Document("Heart", "heart failure"), Document("Lung", "asthma")}},
              {2, "Papers", {{.title = "Trial", .body = "failure", .author = "Quill A"}}}}});
    }

    void Open(const CSearchResultSet& source = {}) {
        // emplace destroys the old dialog before it builds the new one, so source must not refer
        // into the old dialog; a caller that reopens passes a copy.
        m_dialog.emplace(source, nullptr, nullptr);
        ShowActive(*m_dialog);
    }
    template <typename T = QComboBox>
    T& Get(int id) {
        return Control<T>(*m_dialog, id);
    }
    void Press(Qt::Key key) { QTest::keyClick(m_dialog->focusWidget(), key); }
    void Type(const char* text) { QTest::keyClicks(m_dialog->focusWidget(), text); }
    // Long enough for the word list to arrive.
    void Pause(std::chrono::milliseconds time) {
        // The clock is moved on by exactly this much and the ticks are made by hand, so a test can
        // stop 1 ms short of a search.
        m_clock.now += time;
        for (int tick = 0; tick < 10; ++tick)
            m_dialog->OnTimer();
    }
    const std::vector<std::string>& Rows() {
        return Get<CSummaryList>(CSearchDlg::kSummary).GetRows();
    }
    CIndexWordListBox& Words() { return Get<CIndexWordListBox>(CSearchDlg::kWordList); }
    // Presses Enter on the first volume, once it is chosen: on opening none is.
    void ToggleFirstVolume(int closeWith) {
        // closeWith decides whether the toggle counts: IDCANCEL drops it, the dialog's own Close
        // keeps it.
        OnNextDialog([closeWith](QDialog& select) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
                QTest::keyClick(select.focusWidget(), key);
            Click(select, closeWith);
        });
        Click(*m_dialog, CSearchDlg::kDatabaseSelect);
    }

    std::optional<CSearchDlg> m_dialog;
};

TEST_F(SearchDialog, FollowsTheTypingAndSearchesAfterAPause) {
    Open();
    Type("heart fai");
    Pause(599ms);
    EXPECT_EQ(Words().GetSelectedText(), "failure");
    // Further typing starts the wait anew: 1198 ms after the first letters there is still no
    // search, and it comes 600 ms after the last one.
    Type("lure");
    Pause(599ms);
    EXPECT_THAT(Rows(), IsEmpty());
    Pause(1ms);
    // A word's number counts occurrences, the last line documents. The two words are joined by OR
    // here, which finds Heart and Trial. The second tilde marks the last word before the total.
    EXPECT_THAT(Rows(), ElementsAre("2~heart", "2~~failure", "2~document(s) found"));
    EXPECT_THAT(m_dialog->GetResults().m_pHighlightWords, ElementsAre("heart", "failure"));

    // With AND only Heart is left, and the kept statement ends in 0 for that choice.
    Click(*m_dialog, CSearchDlg::kAndSearch);
    Click(*m_dialog, CSearchDlg::kClose);
    EXPECT_EQ(m_dialog->result(), CSearchDlg::kClose);
    EXPECT_EQ(m_dialog->GetResults().m_pHits.size(), 1U);
    EXPECT_THAT(m_dialog->GetResults().m_pRecentStatements, ElementsAre("heart failure|0|0|20|0"));
    EXPECT_EQ(ReadPreference("max_items"), "4000");
}

// By the dialog's own timer, which ticks only while the typing waits to be acted on.
TEST_F(SearchDialog, SearchesAfterAPauseAndThenNothingTicks) {
    CTimerTicks ticks;
    Open();
    for (const char* typed : {"heart", " failure"}) {
        Type(typed);
        // The clock jumps but no tick is made by hand: the dialog's timer must notice within the
        // real 100 ms. The second word is there because a stopped timer has to start again.
        m_clock.now += 600ms;
        QTest::qWait(100);
        EXPECT_THAT(Rows(), Contains(HasSubstr("document(s) found"))) << typed;
        ticks.count = 0;
        QTest::qWait(200);
        EXPECT_EQ(ticks.count, 0) << "after " << typed;
    }
}

TEST_F(SearchDialog, EnterInTheWordListAddsTheWordAndStays) {
    Open();
    Type("lung");
    Words().setFocus();
    // Home chooses asthma, the first word of the list. Enter then adds it and searches without a
    // pause: two words and the total make three rows.
    Press(Qt::Key_Home);
    Press(Qt::Key_Return);
    EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), "lung asthma");
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(SearchDialog, ViewsTheResultsOfTheStatementAsItStands) {
    Open();
    Type("failure");
    Pause(600ms);
    // No pause follows, so the last search is still the one for failure alone, which finds two
    // documents. The count of 1 shows that the button runs the new statement first.
    Type(" & heart");
    OnNextDialog([](QDialog& results) {
        EXPECT_EQ(Control<QLabel>(results, CSearchResultsDlg::kCount).text(),
                  "1 documents found - 1 available");
        Click(results, CSearchResultsDlg::kGoTo);
    });
    Click(*m_dialog, CSearchDlg::kViewResults);
    EXPECT_EQ(m_dialog->result(), CSearchDlg::kViewResults);
    EXPECT_EQ(m_dialog->GetResults().m_nCurHit, 0);
}

TEST_F(SearchDialog, AMnemonicOfADisabledButtonTypesNothing) {
    Open();
    Type("heart");
    // No pause has passed, so nothing was searched and the button is disabled; Alt+V must not end
    // up as a v in the statement.
    ASSERT_FALSE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());
    QTest::keyClick(m_dialog->focusWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), "heart");
}

TEST_F(SearchDialog, RestoresAStatementThatIsChosenButNotOneThatIsTyped) {
    // The fields are the statement, within, area, proximity and a last one that is 0 for AND. So
    // the first is a proximity search with 5 and the second a search for authors; the third has no
    // settings at all.
    Open({.m_pRecentStatements = {"heart failure|3|0|5|0", "quill|0|3|20|1", "lung|"}});
    Type("quill");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Get(CSearchDlg::kArea).currentText(), "Titles & text");

    Get(CSearchDlg::kStatement).setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(Get(CSearchDlg::kWithin).currentText(), "Proximity ");
    EXPECT_EQ(Get<QLineEdit>(CSearchDlg::kProximity).text(), "5");
    EXPECT_TRUE(Get<QRadioButton>(CSearchDlg::kAndSearch).isChecked());
    Press(Qt::Key_Down);
    EXPECT_EQ(Get(CSearchDlg::kArea).currentText(), "Authors");
    EXPECT_FALSE(Get(CSearchDlg::kWithin).isEnabled());
    EXPECT_EQ(m_dialog->GetResults().m_pHits.at(0).volume, 2);
    // Without settings of its own the statement goes back to a text search; lung is in a title and
    // is no author.
    Press(Qt::Key_Down);
    EXPECT_THAT(Rows(), ElementsAre("1~~lung", "1~document(s) found"));
}

TEST_F(SearchDialog, ReopensOnTheLastSearchWhichOnlyTheAuthorsAreaClears) {
    // The made-up row shows that opening displays what was handed over and runs no search.
    Open({.m_pResultRows = {"saved"}, .m_pRecentStatements = {"heart|0|1|20|1"}});
    EXPECT_THAT(Rows(), ElementsAre("saved"));
    QTest::keyClick(&Get(CSearchDlg::kArea), Qt::Key_Up);
    Pause(600ms);
    EXPECT_THAT(Rows(), ElementsAre("2~~heart", "1~document(s) found"));
    QTest::keyClick(&Get(CSearchDlg::kArea), Qt::Key_End);
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), "");
    EXPECT_FALSE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());
}

TEST_F(SearchDialog, StaysOpenOverACharacterThatCannotBeSearchedFor) {
    Open();
    // QTest::keyClicks sends Latin-1 characters, and β is none, so the text goes straight into the
    // line edit.
    Get(CSearchDlg::kStatement).lineEdit()->insert("β blocker");
    Click(*m_dialog, CSearchDlg::kClose);
    EXPECT_EQ(m_prompter.messages.size(), 1U);
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(SearchDialog, ListsAndSearchesOnlyTheSelectedVolumes) {
    Open();
    ToggleFirstVolume(IDCANCEL);
    EXPECT_TRUE(FindVolume(1)->IsSearchSelected());
    ToggleFirstVolume(CDatabaseSelectDlg::kClose);
    Type("asthma failure");
    Pause(600ms);
    // Asthma is in the deselected volume and counts 0, and the word list loses it too: Home now
    // lands on failure.
    EXPECT_THAT(Rows(), ElementsAre("0~asthma", "1~~failure", "1~document(s) found"));
    Words().OnKeyDown(Qt::Key_Home);
    EXPECT_EQ(Words().GetSelectedText(), "failure");

    // With nothing selected, Close is refused and the dialog stays, so Escape has to leave it, and
    // the old selection remains in force.
    OnNextDialog([](QDialog& select) {
        Click(select, CDatabaseSelectDlg::kDeselectAll);
        Click(select, CDatabaseSelectDlg::kClose);
        QTest::keyClick(&Control(select, CDatabaseSelectDlg::kList), Qt::Key_Escape);
    });
    Click(*m_dialog, CSearchDlg::kDatabaseSelect);
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("At least one volume")));
    EXPECT_TRUE(FindVolume(2)->IsSearchSelected());
}

// Each in its own words, in the list and all of it shown, where the rows would be; and once more
// after a further word, which changes nothing, for a statement that the user goes on typing.
TEST_F(SearchDialog, TellsWhyAStatementWasNotRunInPlaceOfTheRows) {
    // Twelve words begin with c, the eleven in the text and Cats, so c* stands for too many.
    OpenDataSet({{{1,
                   "Papers",
                   {{.title = "Cats", .body = "ca cb cc cd ce cf cg ch ci cj ck heart failure"},
                    {.title = "Birds", .body = "quill wren", .author = "Quill A; Wren D"}}}}});
    // byName runs the case in the Authors area, where the sentences speak of names; told is a part
    // of the expected sentence.
    struct Case {
        bool byName;
        const char* statement;
        const char* told;
    };
    const Case kCases[] = {
        {false, "not cough", "each NOT needs a word or a group in front of it"},
        {false, "heart and (not cough)", "each NOT needs a word or a group in front of it"},
        {false, "quill or not wren",
         "NOT cannot follow OR: a NOT takes away from the word or group"},
        {false, "heart not not failure", "NOT cannot follow NOT. To leave out more words"},
        {false, "heart failure ca cb cc cd ce cf cg ch ci", "more words than a search can take"},
        {false, "c*", "more letters before each \"*\""},
        {true, "not quill", "each NOT needs a name in front of it, as in \"smith not jones\""},
        {true, "quill or not wren", "takes away from the name in front of it"},
        {true, "quill not not wren", "To leave out more names"},
        {true, "quill, wren, a, b, c, d, e, f, g, h, i", "Too many names were matched"},
    };
    const auto expectTold = [&](const Case& c) {
        const CSummaryList& summary = Get<CSummaryList>(CSearchDlg::kSummary);
        EXPECT_THAT(m_prompter.messages, IsEmpty()) << c.statement;
        EXPECT_THAT(Rows(), IsEmpty()) << c.statement;
        EXPECT_THAT(summary.GetMessage(), HasSubstr(c.told)) << c.statement;
        EXPECT_THAT(m_dialog->GetResults().m_pHits, IsEmpty()) << c.statement;
        EXPECT_FALSE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled()) << c.statement;
        for (const std::string& line : summary.GetMessageLines())
            EXPECT_LE(MeasureRowText(line), summary.GetLineWidth()) << line;
        EXPECT_LE(static_cast<int>(summary.GetMessageLines().size()) * GetRowHeight(),
                  summary.viewport()->height())
            << c.statement;
    };
    for (const Case& c : kCases) {
        Open();
        if (c.byName)
            QTest::keyClick(&Get(CSearchDlg::kArea), Qt::Key_End);
        // A search that succeeds comes first, so that the empty rows and the disabled button below
        // are the work of the refusal.
        Type("quill");
        Pause(600ms);
        ASSERT_TRUE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled()) << c.statement;
        Get(CSearchDlg::kStatement).clearEditText();
        Type(c.statement);
        Pause(600ms);
        expectTold(c);
        Type(c.byName ? ", j" : " j");
        Pause(600ms);
        expectTold(c);
    }
}

TEST_F(SearchDialog, RefusesANotWithNothingToExcludeFromAndKeepsTheStatement) {
    Open({.m_pRecentStatements = {"heart or not failure|0|0|20|1"}});
    CSummaryList& summary = Get<CSummaryList>(CSearchDlg::kSummary);
    const auto expectRefused = [&] {
        EXPECT_THAT(m_prompter.messages, IsEmpty());
        EXPECT_THAT(Rows(), IsEmpty());
        EXPECT_THAT(summary.GetMessage(), HasSubstr("was not run"));
        EXPECT_THAT(m_dialog->GetResults().m_pHits, IsEmpty());
        EXPECT_FALSE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());
    };
    Type("heart not asthma");
    Pause(600ms);
    ASSERT_TRUE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());

    // The first word deleted, to be typed anew: the reader is told in the list, and types on.
    Press(Qt::Key_Home);
    // Five deletions take away heart and leave the cursor in front of the rest, where the word is
    // typed again below.
    for (int i = 0; i < 5; ++i)
        Press(Qt::Key_Delete);
    Pause(600ms);
    expectRefused();
    EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), " not asthma");
    EXPECT_TRUE(Get(CSearchDlg::kStatement).hasFocus());
    // Wrapped to the list, and all of it shown.
    const std::vector<std::string>& lines = summary.GetMessageLines();
    EXPECT_GT(lines.size(), 2U);
    // Joined by single spaces the lines must give the sentence back, so wrapping loses nothing.
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, summary.GetMessage());
    for (const std::string& line : lines)
        EXPECT_LE(MeasureRowText(line), summary.GetLineWidth()) << line;
    EXPECT_LE(static_cast<int>(lines.size()) * GetRowHeight(), summary.viewport()->height());
    Press(Qt::Key_Return);
    EXPECT_EQ(m_dialog->result(), 0);

    Type("heart");
    Pause(600ms);
    EXPECT_THAT(Rows(), ElementsAre("2~heart", "1~~asthma", "1~document(s) found"));
    EXPECT_THAT(summary.GetMessage(), IsEmpty());
    EXPECT_TRUE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());

    // A recent statement is refused as well, and so is one with two NOTs in a row.
    Press(Qt::Key_Down);
    expectRefused();
    Get(CSearchDlg::kStatement).clearEditText();
    Type("heart not not failure");
    Pause(600ms);
    expectRefused();
    Get(CSearchDlg::kStatement).clearEditText();
    // This one is allowed and is run: the one document with heart also has failure, so it finds 0
    // and shows rows instead of a sentence.
    Type("heart and not failure");
    Pause(600ms);
    EXPECT_THAT(Rows(), ElementsAre("2~heart", "2~~failure", "0~document(s) found"));
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

// As a statement that found nothing comes back with its rows, and again after another Close.
TEST_F(SearchDialog, ReopensOnARefusedStatementWithItsSentence) {
    Open();
    Type("not cough");
    Pause(600ms);
    const std::string told = Get<CSummaryList>(CSearchDlg::kSummary).GetMessage();
    ASSERT_THAT(told, HasSubstr("was not run"));
    // The second round reopens on what the reopened dialog gave back, so the sentence has to
    // survive being handed on.
    for (int time = 0; time < 2; ++time) {
        Click(*m_dialog, CSearchDlg::kClose);
        ASSERT_EQ(m_dialog->result(), CSearchDlg::kClose);
        Open(CSearchResultSet(m_dialog->GetResults()));
        EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), "not cough") << time;
        EXPECT_EQ(Get<CSummaryList>(CSearchDlg::kSummary).GetMessage(), told) << time;
        EXPECT_FALSE(Get<QWidget>(CSearchDlg::kViewResults).isEnabled());
        Pause(600ms);
        EXPECT_EQ(Get<CSummaryList>(CSearchDlg::kSummary).GetMessage(), told) << time;
    }
    EXPECT_THAT(m_prompter.messages, IsEmpty());

    // Cleared, there is nothing to come back.
    Click(*m_dialog, CSearchDlg::kClear);
    Click(*m_dialog, CSearchDlg::kClose);
    Open(CSearchResultSet(m_dialog->GetResults()));
    EXPECT_EQ(Get(CSearchDlg::kStatement).currentText(), "");
    EXPECT_THAT(Get<CSummaryList>(CSearchDlg::kSummary).GetMessage(), IsEmpty());
}

TEST_F(SearchDialog, FindsAuthorsByDocumentAndFollowsTheWholeName) {
    OpenDataSet({{{1,
                   "Papers",
                   {{.title = "One", .body = "x", .author = "Marlow T; Quill A"},
                    {.title = "Two", .body = "x", .author = "Thessaly N; Quill A"},
                    {.title = "Three", .body = "x", .author = "Marlow TJ"}}}}});
    // Area 3 is Authors. Here marlow t matches both Marlow T and Marlow TJ, as names that begin
    // with it; quill is in One and Two, and One is taken away.
    Open({.m_pRecentStatements = {"quill not marlow t|3|3|0|1"}});
    Press(Qt::Key_Down);
    EXPECT_THAT(Rows(),
                ElementsAre("2~Quill A", "1~Marlow T", "1~~Marlow TJ", "1~document(s) found"));
    EXPECT_FALSE(Get(CSearchDlg::kWithin).isEnabled());

    Get(CSearchDlg::kStatement).setFocus();
    Get(CSearchDlg::kStatement).clearEditText();
    Type("quill and marlow t");
    // The whole name is looked up: the t alone would lead to Thessaly N. 20 ms suffice for the
    // word list, well before the search.
    Pause(20ms);
    EXPECT_EQ(Words().GetSelectedText(), "Marlow T");
}

TEST_F(SearchDialog, WorksWithoutAUsableWordOrAnAuthorIndex) {
    OpenDataSet({{{1, "1", {Document("The", "the")}}}, {"the"}});
    // Without these files there is no author index. The catalogue is reopened to take note of
    // that, and the area list is left with three entries, none of them Authors.
    for (const char* name : {"cmb.aur", "cmb.aun", "cmb.aud"})
        std::filesystem::remove(ProbeDataFile(name).value_or(""));
    ReopenCatalog();
    Open({.m_pRecentStatements = {"the|0|3|20|1"}});
    Press(Qt::Key_Down);
    EXPECT_EQ(Get(CSearchDlg::kArea).count(), 3);
    EXPECT_THAT(Rows(), ElementsAre("??\?~~the", "0~document(s) found"));
    Type("x");
    Pause(600ms);
    EXPECT_EQ(Words().GetSelectedIndex(), kNoSelection);
    EXPECT_FALSE(Get<QWidget>(CSearchDlg::kDatabaseSelect).isEnabled());
}

}  // namespace
}  // namespace vexo
