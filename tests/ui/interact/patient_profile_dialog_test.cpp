/*
 * Drives the profile dialog through simulated clicks and keys, then checks its result code, the
 * profile it returns, the messages it raised and the control left with the focus. The tests show a
 * fresh dialog per case, because an accepted Enter ends it, and type into whatever control has the
 * focus, so the dialog's own focus moves are under test too. The fixture pins the date and fills
 * the clipboard, and expected years and messages depend on both. The last test also passes an
 * insert function to the dialog and reads the stored patient back.
 */
#include "ui/interact/patient_profile_dialog.h"

#include <QApplication>
#include <QClipboard>

#include "support/failing_writes.h"
#include "ui/support/ui_test.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ProfileDlg = CPatientProfileDlg;

const PatientKey kAnn{"Young, Ann", "A|1"};

class ProfileDialog : public CUiTest {
protected:
    ProfileDialog() {
        // Two-digit years and the accepted range are worked out from this day: 6/15/26 is today
        // and stays 2026, while 12/31/26 would lie ahead and becomes 1926. Changing it changes the
        // expected values below.
        m_clock.today = std::chrono::year(2026) / 6 / 15;
        // The clipboard belongs to the whole application, so it is set again for each test; the
        // '\v' case of the first test pastes this text.
        QApplication::clipboard()->setText("03/14/1951");
    }

    // Into the month first, as a click puts it.
    static void TypeDate(QDialog& dialog, std::string_view keys) {
        // The click gives the focus only in an active window, so callers run ShowActive first.
        QTest::mouseClick(&Control(dialog, ProfileDlg::kMonthEdit), Qt::LeftButton);
        Type(keys);
    }

    // Each to the control that has the focus then: '\t' is Tab, '\n' Enter, '\v' Ctrl+V, '\b'
    // Backspace.
    static void Type(std::string_view keys) {
        for (const char key : keys) {
            // Looked up again for each key, since the key before may have moved the focus: in
            // "03141951" the digits end up in three fields.
            QWidget* focus = QApplication::focusWidget();
            // A failure here leaves Type alone; the calling test goes on to its own checks.
            ASSERT_TRUE(focus) << keys;
            switch (key) {
                case '\t': QTest::keyClick(focus, Qt::Key_Tab); break;
                case '\n': QTest::keyClick(focus, Qt::Key_Return); break;
                case '\v': QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier); break;
                case '\b': QTest::keyClick(focus, Qt::Key_Backspace); break;
                default: QTest::keyClick(focus, key); break;
            }
        }
    }
};

TEST_F(ProfileDialog, TakesTheDateAsPeopleTypeIt) {
    // A full part moves on by itself, so a '/' or Tab right after "03" must not move a second
    // time, while after "3" it must. The year moves on as well: in "3/14/1951\b\b\b26" the first
    // Backspace undoes that move, the next two leave "19", and "26" makes 1926. Leading zeros stay
    // as typed, and a stray letter such as 'x' is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"03\t14\t1951\n", "03/14/1951"},
        {"03/14/1951\n", "03/14/1951"},
        {"03141951\n", "03/14/1951"},
        {"3/14/1951\n", "3/14/1951"},
        {"3\t4\t51\n", "3/4/1951"},
        {"3-4.1951\t\n", "3/4/1951"},
        {"0x3/14 1951\n", "03/14/1951"},
        {"\v\n", "03/14/1951"},
        {"12/31/26\n", "12/31/1926"},
        {"6/15/26\n", "6/15/2026"},
        // Backspace goes back across a move to the next part, as over a separator.
        {"03\b\b\b04\t14\t1951\n", "04/14/1951"},
        {"03/1\b\b\b4/14/1951\n", "04/14/1951"},
        {"3/14/1951\b\b\b26\n", "3/14/1926"},
        {"3/14/1951\b\b\b\b\b\b\b\b15/1951\n", "3/15/1951"},
    };
    for (const auto& [keys, dob] : cases) {
        ProfileDlg dialog({kAnn}, nullptr);
        ShowActive(dialog);
        TypeDate(dialog, keys);
        EXPECT_EQ(dialog.result(), IDOK) << keys;
        // Compares the whole profile, so the name and ID passed in must come back unchanged, and
        // the middle member stays empty because no radio button was clicked.
        EXPECT_EQ(dialog.GetProfile(), (Profile{kAnn, "", dob})) << keys;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << keys;
    }
}

TEST_F(ProfileDialog, TakesADatePastedWithBlanksOrALineEnd) {
    const std::pair<const char*, const char*> cases[] = {
        {" 03/14/1951 ", "03/14/1951"},
        {"3/14/1951\n", "3/14/1951"},
        {"03 / 14 / 1951", "03/14/1951"},
        {"\t3  14  1951\r\n", "3/14/1951"},
    };
    // The whole text is pasted into the month field and has to be spread over all three parts;
    // blanks may surround the slashes or replace them.
    for (const auto& [pasted, dob] : cases) {
        QApplication::clipboard()->setText(pasted);
        ProfileDlg dialog({kAnn}, nullptr);
        ShowActive(dialog);
        TypeDate(dialog, "\v\n");
        EXPECT_EQ(dialog.result(), IDOK) << pasted;
        EXPECT_EQ(dialog.GetProfile().dob, dob) << pasted;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << pasted;
    }
}

TEST_F(ProfileDialog, RefusesADateThatHasNoAgeAndTakesItCorrected) {
    struct Case {
        const char* keys;
        const char* message;
        int field;
        const char* correction;
        const char* dob;
    };
    // One message is expected per attempt, and the month is judged before the day: 29/02/2023
    // complains of month 29 alone. The limit for the day follows the year, so February 2023 ends
    // at 28. A four-digit year is taken literally: 12/31/2026 is refused, though 12/31/26 is
    // accepted as 1926.
    const Case cases[] = {
        {"13/14/1951\n", "Month must be a number from 1 to 12.", ProfileDlg::kMonthEdit, "03\n",
         "03/14/1951"},
        {"29/02/2023\n", "Month must be a number from 1 to 12.", ProfileDlg::kMonthEdit,
         "02\t29\t2024\n", "02/29/2024"},
        {"2/29/2023\n", "Day must be a number from 1 to 28 in February 2023.", ProfileDlg::kDayEdit,
         "28\n", "2/28/2023"},
        {"3\t\t1951\n", "Day is empty: fill it in, or clear Month and Year as well.",
         ProfileDlg::kDayEdit, "14\n", "3/14/1951"},
        {"1/1/195\n",
         "Year must be from 1876 to 2026, written with four digits, or with one or two.",
         ProfileDlg::kYearEdit, "1951\n", "1/1/1951"},
        {"12/31/2026\n", "The date of birth is later than today.", ProfileDlg::kYearEdit, "1926\n",
         "12/31/1926"},
    };
    for (const auto& [keys, message, field, correction, dob] : cases) {
        ProfileDlg dialog({kAnn}, nullptr);
        ShowActive(dialog);
        TypeDate(dialog, keys);
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(message)) << keys;
        EXPECT_TRUE(dialog.isVisible()) << keys;
        EXPECT_EQ(dialog.focusWidget(), &Control(dialog, field)) << keys;

        // Nothing is cleared first, so the refused text must be replaced by typing: "03" takes the
        // place of "13". With "02\t29\t2024" the same must hold for the day and year reached
        // afterwards.
        Type(correction);
        EXPECT_EQ(dialog.result(), IDOK) << keys;
        EXPECT_EQ(dialog.GetProfile().dob, dob) << keys;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << keys;
    }
}

TEST_F(ProfileDialog, AStoredDateIsShownAsItsFileMeansItAndKeptUnlessChanged) {
    // With this date 12/31/2026 is already past, yet a stored 12/31/26 must still read as 1926; a
    // typed two-digit year could become 2026.
    m_clock.today = std::chrono::year(2027) / 1 / 2;
    struct Case {
        const char* stored;
        const char* year;
        const char* day;  // typed over the day, when not null
        const char* dob;
    };
    const Case cases[] = {
        {"3/14/15", "1915", nullptr, "3/14/1915"},
        {"12/31/26", "1926", nullptr, "12/31/1926"},
        {"1/1/5", "2005", nullptr, "1/1/2005"},
        {" 3/ 14 /99 ", "1999", nullptr, "3/14/1999"},
        // Left alone, a date that could not be typed today is kept as it was.
        {"01/01/1876", "1876", nullptr, "01/01/1876"},
        {"00/00/00", "00", nullptr, "00/00/00"},
        {"12/31/2030", "2030", nullptr, "12/31/2030"},
        {"3/14", "", nullptr, "3/14"},
        // Changed, it is taken as typed now.
        {"3/14/15", "1915", "15", "3/15/1915"},
        {"2/28/23", "1923", "27", "2/27/1923"},
    };
    for (const auto& [stored, year, day, dob] : cases) {
        ProfileDlg dialog({kAnn, "Female", stored}, nullptr);
        ShowActive(dialog);
        EXPECT_EQ(Control<QLineEdit>(dialog, ProfileDlg::kYearEdit).text(), year) << stored;
        // No click comes first: the name must have the focus on opening, and typing must replace
        // it. This changes the profile while leaving the date alone.
        Type("Abel");
        if (day) {
            QTest::mouseClick(&Control(dialog, ProfileDlg::kDayEdit), Qt::LeftButton);
            // The click only places the cursor; without selecting all, "15" would be added to the
            // "14" already there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            Type(day);
        }
        Type("\n");
        EXPECT_EQ(dialog.result(), IDOK) << stored;
        EXPECT_EQ(dialog.GetProfile(), (Profile{{"Abel", kAnn.id}, "Female", dob})) << stored;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << stored;
    }

    // The same date passed untouched above. Once its day is edited it is judged like a typed one,
    // and 1876 is below the 1877 that applies in 2027.
    ProfileDlg dialog({kAnn, "", "01/01/1876"}, nullptr);
    ShowActive(dialog);
    QTest::mouseClick(&Control(dialog, ProfileDlg::kDayEdit), Qt::LeftButton);
    Type("\b2\n");
    EXPECT_THAT(
        m_prompter.TakeMessages(),
        ElementsAre(
            "Year must be from 1877 to 2027, written with four digits, or with one or two."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), &Control(dialog, ProfileDlg::kYearEdit));
}

TEST_F(ProfileDialog, AnAddThatFailsKeepsWhatWasTypedUntilItIsCorrected) {
    // Makes the second case a duplicate, as it enters this same name and ID.
    ASSERT_TRUE(InsertPatient({kAnn}));
    struct Case {
        // A std::string rather than a const char*, so that name + '\t' + id below joins text
        // instead of moving a pointer.
        std::string name;
        const char* id;
        bool failingWrites;
        const char* message;
        // Focused after the failure: the field to correct, or OK, which tries again.
        int field;
        const char* correction;
        PatientKey stored;
    };
    const Case cases[] = {
        {"",
         "",
         false,
         "A profile needs a name or an ID code: enter one of them, or both.",
         ProfileDlg::kNameEdit,
         "Abel, Bo\n",
         {"Abel, Bo", ""}},
        {"Young, Ann",
         "A|1",
         false,
         "Duplicate entries are not allowed",
         ProfileDlg::kIdEdit,
         "A|2\n",
         {"Young, Ann", "A|2"}},
        {std::string(505, 'n'),
         "",
         false,
         "The name, ID code or list is too long to store.",
         ProfileDlg::kNameEdit,
         "Long\n",
         {"Long", ""}},
        {"Abel, Cy",
         "C3",
         true,
         "Database error: can't close database",
         IDOK,
         "\n",
         {"Abel, Cy", "C3"}},
    };
    for (const auto& [name, id, failingWrites, message, field, correction, stored] : cases) {
        ProfileDlg dialog({}, nullptr, InsertPatient);
        ShowActive(dialog);
        Type(name + '\t' + id);
        Click(dialog, ProfileDlg::kFemaleRadio);
        // No Enter yet: the first attempt has to wait until the failing writes are in place.
        TypeDate(dialog, "3/14/1951");
        // Held outside the if so that the failure lasts through both tries and ends at the reset.
        std::optional<CFailingWrites> writes;
        if (failingWrites)
            writes.emplace(0, CFailingWrites::Duration::FromThenOn);
        // The same action again fails the same way.
        for (int tries = 0; tries < 2; ++tries) {
            // The first Enter goes to the control where typing the date left the focus, the second
            // to the one focused by the failure.
            Type("\n");
            EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(message)) << message;
            EXPECT_TRUE(dialog.isVisible()) << message;
            EXPECT_EQ(dialog.focusWidget(), &Control(dialog, field)) << message;
            EXPECT_EQ(Control<QLineEdit>(dialog, ProfileDlg::kNameEdit).text().toStdString(), name);
            EXPECT_EQ(Control<QLineEdit>(dialog, ProfileDlg::kIdEdit).text(), id);
            EXPECT_TRUE(Control<QRadioButton>(dialog, ProfileDlg::kFemaleRadio).isChecked());
            EXPECT_EQ(Control<QLineEdit>(dialog, ProfileDlg::kYearEdit).text(), "1951");
        }
        // Has to come before the correction, which in the last case is a bare Enter on OK that
        // must now succeed.
        writes.reset();

        Type(correction);
        EXPECT_EQ(dialog.result(), IDOK) << message;
        EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << message;
        // Read back from storage under the corrected key, which shows that the sex and date
        // entered before the failures were saved with it.
        EXPECT_EQ(GetPatient(stored), (Patient{{stored, "Female", "3/14/1951"}})) << message;
    }
}

}  // namespace
}  // namespace vexo
