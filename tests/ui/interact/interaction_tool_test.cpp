/*
 * Works the drug interaction tool through its controls and checks both what it shows and what it
 * stores. The fixture writes interaction tables into the current folder, holds one tool at a time,
 * and turns to a control's page before pressing, selecting or typing there. What the tool stored
 * is read back with GetPatient and ListPatients, where an empty key means the list of general
 * mode. The list of names follows the typing after a delay, so tests move m_clock on and then call
 * OnTimer themselves, or, in the first test, let the tool's own timer do it. Dialogs are answered
 * by handlers that are queued before the button is pressed.
 */
#include "ui/interact/interaction_tool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/ascii.h"
#include "support/failing_writes.h"
#include "support/interaction_fixture.h"
#include "ui/interact/choice_dialogs.h"
#include "ui/interact/patient_profile_dialog.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/qt_prompter.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tool = CInteractionToolDlg;
using ProfileDlg = CPatientProfileDlg;
using Ids = std::vector<DrugId>;

// Both pickers are described by the same set of control IDs, so a test can run over the drugs and
// the allergies in one loop.
constexpr auto kDrugs = Tool::kDrugControls;
constexpr auto kAllergies = Tool::kAllergyControls;

const PatientKey kAnn{"Young, Ann", "A|1"};
// The ampersand would mark a shortcut key in a caption, so captions are expected to show it
// doubled, as "Old && Bob". By name he stands above Ann.
const PatientKey kBob{"Old & Bob", "B2"};

class InteractionTool : public CUiTest {
protected:
    // The tables must be in place before a test opens the tool.
    InteractionTool() { mkdata::WriteInteractionTables(".", MakeInteractionTables()); }

    void Open(const InteractionToolState& state = {}) {
        // The tool before, if there is one, is destroyed here. Printed text goes to m_printed and
        // not to a printer.
        m_tool.emplace([this](std::string text) { m_printed.push_back(std::move(text)); }, state);
        ShowActive(*m_tool);
    }

    // As the tool was left: by Close, by Esc or by a link.
    InteractionToolState Reopen() {
        // A copy, taken first: Open destroys the tool that the state is read from.
        InteractionToolState state = m_tool->GetState();
        Open(state);
        return state;
    }

    template <typename T = QWidget>
    T& Get(int id) {
        return Control<T>(*m_tool, id);
    }

    // Turns to the control's page.
    template <typename T = QWidget>
    T& Reach(int id) {
        // A click reaches a control when its page is in front. Each page is searched for the ID;
        // for a control that stands outside the pages, the current page stays.
        auto* pages = m_tool->findChild<QTabWidget*>();
        for (int page = 0; page < pages->count(); ++page) {
            if (FindControl<T>(*pages->widget(page), id))
                pages->setCurrentIndex(page);
        }
        return Get<T>(id);
    }

    void Press(int id) {
        Reach(id);
        Click(*m_tool, id);
    }

    void Select(int id, int row) {
        auto& list = Reach<QListWidget>(id);
        // A row's rectangle is relative to the visible part of the list, so a click on a row that
        // is scrolled out of view would miss it.
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    std::vector<std::string> Rows(int id) {
        std::vector<std::string> rows;
        const auto& list = Get<QListWidget>(id);
        for (int row = 0; row < list.count(); ++row)
            rows.push_back(list.item(row)->text().toStdString());
        return rows;
    }

    void SelectFinding(const std::string& start) {
        const std::vector<std::string> rows = Rows(Tool::kFindingsList);
        // Findings are indented below their headings, so blanks are trimmed before the comparison.
        // The first row that begins with the text is taken.
        const auto found = std::ranges::find_if(
            rows, [&](const std::string& row) { return TrimBlanks(row).starts_with(start); });
        // Leaves before a row past the end could be selected; the test itself goes on after the
        // failure.
        ASSERT_NE(found, rows.end()) << start;
        Select(Tool::kFindingsList, static_cast<int>(found - rows.begin()));
    }

    void Add(const CDrugPicker::ControlIds& picker, const QString& typed) {
        auto& entry = Reach<QLineEdit>(picker.entry);
        entry.clear();
        QTest::keyClicks(&entry, typed);
        // No time has passed on the clock, so the list still shows the old place and Add must be
        // off. After 501 milliseconds the second call lets the list catch up, and Add comes on.
        m_tool->OnTimer();
        EXPECT_FALSE(Get(picker.add).isEnabled()) << "before the list has caught up";
        m_clock.now += std::chrono::milliseconds(501);
        m_tool->OnTimer();
        Press(picker.add);
    }

    // A profile that is not stored leaves the dialog open, and is given up.
    void EnterProfile(int button, const PatientKey& key, bool stored = true) {
        // Queued before the press, because the press does not return while the profile dialog is
        // open.
        OnNextDialog([key, stored](QDialog& dialog) {
            Control<QLineEdit>(dialog, ProfileDlg::kNameEdit).setText(key.name.c_str());
            Control<QLineEdit>(dialog, ProfileDlg::kIdEdit).setText(key.id.c_str());
            Click(dialog, IDOK);
            // OK hides the dialog when the profile was accepted, so its visibility tells whether
            // it was stored.
            EXPECT_EQ(dialog.isVisible(), !stored);
            // A dialog left open would keep Press from returning.
            if (!stored)
                Click(dialog, IDCANCEL);
        });
        Press(button);
    }

    void Choose(int button, int radio) {
        OnNextDialog([radio](QDialog& dialog) {
            Click(dialog, radio);
            // IDCANCEL in place of a radio button means that the dialog is given up, so there is
            // no OK to press after it.
            if (radio != IDCANCEL)
                Click(dialog, IDOK);
        });
        Press(button);
    }

    QString Owner() { return Get<QGroupBox>(Tool::kDrugsGroup).title(); }
    QString Explanation() { return Get<QPlainTextEdit>(Tool::kExplanationEdit).toPlainText(); }
    // Read from the patient file and not from the tool's lists, so a change that was shown but not
    // stored is noticed.
    static Ids Stored(const PatientKey& key) { return GetPatient(key).value().drugs; }

    std::vector<std::string> m_printed;
    std::optional<Tool> m_tool;
};

// By the tool's own timer, which ticks only while the typing waits for the list to follow it.
TEST_F(InteractionTool, TheNamesFollowTheTypingAndThenNothingTicks) {
    Open();
    CTimerTicks ticks;
    // Two rounds, to show that the timer starts again after it has once stopped.
    for (const char* typed : {"Ald", "Ami"}) {
        auto& entry = Reach<QLineEdit>(kDrugs.entry);
        entry.clear();
        QTest::keyClicks(&entry, typed);
        m_clock.now += std::chrono::milliseconds(501);
        // Moving the clock does not fire the timer. The wait runs the event loop, where the tool's
        // own timer ticks and finds the time passed.
        QTest::qWait(150);
        EXPECT_TRUE(Get(kDrugs.add).isEnabled()) << typed;
        // Counted from here, when the list has caught up; any tick in the following wait is one
        // too many.
        ticks.count = 0;
        QTest::qWait(200);
        EXPECT_EQ(ticks.count, 0) << "after " << typed;
    }
}

TEST_F(InteractionTool, ListsStayWithTheirPatient) {
    Open();
    // Nobody is selected yet, so Fox goes to the list of general mode and must be found there
    // again further down.
    Add(kDrugs, "fo");
    EnterProfile(Tool::kAddProfileButton, kAnn);
    EXPECT_THAT(Rows(kDrugs.chosen), IsEmpty());
    Add(kDrugs, "ce");
    Add(kAllergies, "ec");
    EnterProfile(Tool::kAddProfileButton, kBob);
    Add(kDrugs, "de");

    // Bob moves from the second row to the first.
    Press(Tool::kSortByNameButton);
    EXPECT_EQ(Owner(), "Drug interactions: Old && Bob (ID B2)");
    // Added after the rows changed places, so it must go to Bob and not to whoever now stands in
    // his old row.
    Add(kDrugs, "be");
    Press(Tool::kGeneralRadio);
    EXPECT_EQ(Owner(), "Drug interactions: general");
    EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Fox"));
    Press(Tool::kPatientRadio);
    EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Beta and Iron", "Delta"));

    // A new tool with the default state: what it shows from here on can have come from the patient
    // file alone.
    Open();
    // By name, "Old & Bob" comes before "Young, Ann", so this row is Ann's.
    Select(Tool::kPatientList, 1);
    EXPECT_TRUE(Get<QRadioButton>(Tool::kPatientRadio).isChecked());
    EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Cedar"));
    EXPECT_THAT(Rows(kAllergies.chosen), ElementsAre("Echo"));
    // The name and the ID code are the record's key, so this gives Ann a new key. Cedar, 000003,
    // must move with it, and the drug added afterwards joins it there.
    EnterProfile(Tool::kModifyProfileButton, {"Abel, Ann", ""});
    Add(kDrugs, "al");
    EXPECT_EQ(Stored({"Abel, Ann", ""}), (Ids{"000001", "000003"}));
    EXPECT_EQ(Stored(kBob), (Ids{"000002", "000004"}));
    // Fox is still there alone: nothing done in patient mode has leaked into the general list.
    EXPECT_EQ(Stored({}), Ids{"000006"});
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(InteractionTool, PatientModeWithoutAPatientOffersNothingToEdit) {
    ASSERT_TRUE(InsertPatient({kAnn}) && InsertPatient({kBob}));
    Open();
    // Patient mode with nobody selected turns to the page where a patient can be chosen.
    Press(Tool::kPatientRadio);
    EXPECT_TRUE(Get(Tool::kProfilesPage).isVisible());
    Select(Tool::kPatientList, 0);
    // The first press is declined, after which Bob must still be there to edit; the second is
    // confirmed.
    m_prompter.answers = {Answer::No, Answer::Yes};
    Press(Tool::kRemoveProfileButton);
    EXPECT_TRUE(Get(kDrugs.entry).isEnabled());
    Press(Tool::kRemoveProfileButton);
    EXPECT_EQ(m_prompter.messages.back(), "Are you sure you want to delete patient 'Old & Bob'?");
    EXPECT_THAT(ListPatients(PatientOrder::ByName), ElementsAre(kAnn));
    for (const int id : {kDrugs.entry, kAllergies.entry, int{Tool::kRemoveProfileButton}})
        EXPECT_FALSE(Get(id).isEnabled()) << id;
}

TEST_F(InteractionTool, EnterDoesNotDeleteAPatient) {
    ASSERT_TRUE(InsertPatient({kAnn}));
    Open();
    Select(Tool::kPatientList, 0);
    // The real message boxes, because the test depends on which of their buttons has the focus.
    CQtPrompter boxes;
    SetPrompter(&boxes);
    // Enter presses the focused button, which therefore must not be Yes.
    OnNextDialog([](QDialog& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
    Press(Tool::kRemoveProfileButton);
    EXPECT_THAT(ListPatients(PatientOrder::ByName), ElementsAre(kAnn));
    OnNextDialog([](QDialog& box) {
        auto& yes = *dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes);
        QTest::mouseClick(&yes, Qt::LeftButton);
    });
    Press(Tool::kRemoveProfileButton);
    // The local prompter is about to go, so the fixture's own is put back while it still exists.
    SetPrompter(&m_prompter);
    EXPECT_THAT(ListPatients(PatientOrder::ByName), IsEmpty());
}

TEST_F(InteractionTool, TheSelectedPatientStaysUntilAnotherIsChosen) {
    ASSERT_TRUE(InsertPatient({kAnn}) && SetDrugs(kAnn, {"000003"}));
    Open();
    Select(Tool::kPatientList, 0);
    auto& list = Get<QListWidget>(Tool::kPatientList);
    const QPoint belowTheRows = list.visualItemRect(list.item(0)).bottomLeft() + QPoint(5, 20);
    // Makes sure that the point really lies below the last row; on the row itself the click would
    // prove nothing.
    ASSERT_FALSE(list.itemAt(belowTheRows));
    const QPoint onTheRow = list.visualItemRect(list.item(0)).center();
    // Clicks that would clear or toggle the selection in a plain list: on the empty space, there
    // again with Ctrl, and with Ctrl on the selected row.
    const std::pair<Qt::KeyboardModifiers, QPoint> clicks[] = {
        {{}, belowTheRows}, {Qt::ControlModifier, belowTheRows}, {Qt::ControlModifier, onTheRow}};
    for (const auto& [modifiers, point] : clicks) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, point);
        EXPECT_EQ(list.currentRow(), 0) << point.y();
        EXPECT_TRUE(list.item(0)->isSelected()) << point.y();
        EXPECT_EQ(Owner(), "Drug interactions: Young, Ann (ID A|1)") << point.y();
        EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Cedar")) << point.y();
        EXPECT_TRUE(Get(kDrugs.entry).isEnabled()) << point.y();
    }
    // Ctrl+Space toggles the current row from the keyboard, as a click with Ctrl does with the
    // mouse.
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(list.item(0)->isSelected()) << "by the keyboard";
}

// In every order: a click on the mode that is on changes nothing, by mouse or by key.
TEST_F(InteractionTool, ExactlyOneModeIsOnAfterEveryClick) {
    ASSERT_TRUE(InsertPatient({kAnn}));
    Open();
    const auto expect = [&](int click, bool patientMode, const char* owner) {
        EXPECT_EQ(Get<QRadioButton>(Tool::kGeneralRadio).isChecked(), !patientMode) << click;
        EXPECT_EQ(Get<QRadioButton>(Tool::kPatientRadio).isChecked(), patientMode) << click;
        // This button belongs to another choice and must stay on, which shows that the mode
        // buttons do not switch off buttons outside their pair.
        EXPECT_TRUE(Get<QRadioButton>(Tool::kAllRadio).isChecked()) << click;
        EXPECT_EQ(Owner(), owner) << click;
    };
    const auto key = [&](int id, Qt::Key key) {
        // The key goes where the focus is, as it would for a user who had tabbed to the button.
        Get(id).setFocus();
        QTest::keyClick(&Get(id), key);
    };
    const char* ann = "Drug interactions: Young, Ann (ID A|1)";
    const char* general = "Drug interactions: general";
    // The steps build on one another, so their order matters. Patient mode reads "general" until
    // Ann is selected in the sixth step; after that, leaving for general mode and coming back
    // leads to her again. The arrow keys move the choice within the pair.
    const std::tuple<std::function<void()>, bool, const char*> clicks[] = {
        {[&] { Press(Tool::kGeneralRadio); }, false, general},
        {[&] { Press(Tool::kPatientRadio); }, true, general},
        {[&] { Press(Tool::kPatientRadio); }, true, general},
        {[&] { Press(Tool::kGeneralRadio); }, false, general},
        {[&] { Press(Tool::kPatientRadio); }, true, general},
        {[&] { Select(Tool::kPatientList, 0); }, true, ann},
        {[&] { Press(Tool::kPatientRadio); }, true, ann},
        {[&] { key(Tool::kPatientRadio, Qt::Key_Space); }, true, ann},
        {[&] { Press(Tool::kGeneralRadio); }, false, general},
        {[&] { Press(Tool::kGeneralRadio); }, false, general},
        {[&] { key(Tool::kGeneralRadio, Qt::Key_Space); }, false, general},
        {[&] { Press(Tool::kPatientRadio); }, true, ann},
        {[&] { key(Tool::kPatientRadio, Qt::Key_Left); }, false, general},
        {[&] { key(Tool::kGeneralRadio, Qt::Key_Right); }, true, ann},
    };
    for (int click = 0; click < std::ssize(clicks); ++click) {
        const auto& [act, patientMode, owner] = clicks[click];
        act();
        expect(click, patientMode, owner);
    }
    // The last step ended in patient mode, so the drug must go to Ann and leave the general list
    // empty.
    Add(kDrugs, "ce");
    EXPECT_EQ(Stored(kAnn), Ids{"000003"});
    EXPECT_THAT(Stored({}), IsEmpty());
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(InteractionTool, ALongNameMovesNoControlOfItsPage) {
    // Much wider than the page, so a caption that took its natural width would push the controls
    // aside.
    const PatientKey longName{std::string(150, 'W'), ""};
    ASSERT_TRUE(InsertPatient({{"Ng, Al", ""}}) && InsertPatient({longName}));
    Open();
    const auto geometry = [&] {
        // After the layout has taken in the new captions.
        QCoreApplication::processEvents();
        std::vector<QRect> rects;
        for (const int id : {kAllergies.entry, kAllergies.names, kAllergies.add, kAllergies.remove,
                             kAllergies.removeAll, kAllergies.chosen}) {
            const QWidget& control = Reach(id);
            // Relative to the whole tool, so a move of the group box or of the page shows up as
            // well as one within them.
            rects.emplace_back(control.mapTo(&*m_tool, QPoint()), control.size());
        }
        return rects;
    };
    // "Ng, Al" sorts before the row of W's, so the short name is measured first and serves as the
    // standard.
    Select(Tool::kPatientList, 0);
    const std::vector<QRect> shortName = geometry();
    Select(Tool::kPatientList, 1);
    EXPECT_EQ(geometry(), shortName);
    // Equal positions could also mean that the controls are squeezed under both names, so the
    // entry field must keep a useful width.
    EXPECT_GE(shortName[0].width(), 200);

    // The caption over the allergy list keeps within the list's width.
    const auto labels = Get<QGroupBox>(Tool::kAllergiesGroup).findChildren<QLabel*>();
    const auto caption = std::ranges::find_if(
        labels, [](const QLabel* label) { return label->text().startsWith("Allergies list: "); });
    ASSERT_NE(caption, labels.end());
    // QRect::right() is the last pixel inside, one less than x plus width, hence the 1. A list at
    // 10 that is 200 wide has right() 209, and the caption may end at 210.
    EXPECT_LE((*caption)->mapTo(&*m_tool, QPoint((*caption)->width(), 0)).x(),
              shortName[5].right() + 1);
    Add(kAllergies, "ec");
    // The caption is shortened for display alone: the record is still found under the full name.
    EXPECT_EQ(GetPatient(longName)->allergies, Ids{"000005"});
}

// A patient's ID code shows wherever the patient's name does: two patients may share a name.
TEST_F(InteractionTool, TheCaptionsTellPatientsOfTheSameNameApart) {
    // Of the name's 150 letters 40 are to be shown, and of the 30 digits of its ID code 20, each
    // followed by dots.
    const std::string longest = std::string(40, 'N') + "...";
    ASSERT_TRUE(InsertPatient({{"Smith, Jon", "P1"}}) && InsertPatient({{"Smith, Jon", "P4"}}) &&
                InsertPatient({{"Smith, Jon", ""}}) && InsertPatient({{"", "P7"}}) &&
                InsertPatient({{std::string(150, 'N'), std::string(30, '9')}}));
    Open();
    // In the order of the names.
    const std::string shown[] = {
        "ID P7",
        longest + " (ID " + std::string(20, '9') + "...)",
        "Smith, Jon",
        "Smith, Jon (ID P1)",
        "Smith, Jon (ID P4)",
    };
    for (int row = 0; row < std::ssize(shown); ++row) {
        Select(Tool::kPatientList, row);
        // The captions must agree with one another, so a single text serves for all four groups.
        const QString owner = ToQString(shown[row]);
        for (const int group : {Tool::kDrugsGroup, Tool::kFindingsGroup})
            EXPECT_EQ(Get<QGroupBox>(group).title(), "Drug interactions: " + owner) << row;
        EXPECT_EQ(Get<QGroupBox>(Tool::kAllergiesGroup).title(), "Allergies: " + owner) << row;
        EXPECT_EQ(Get<QGroupBox>(Tool::kProfileGroup).title(), "Patient profile: " + owner) << row;
    }
    Press(Tool::kGeneralRadio);
    EXPECT_EQ(Get<QGroupBox>(Tool::kFindingsGroup).title(), "Drug interactions: general");
    // The profile group names nobody here, although a patient had been selected just before.
    EXPECT_EQ(Get<QGroupBox>(Tool::kProfileGroup).title(), "Patient profile: ");
}

TEST_F(InteractionTool, ModifyWithNeitherNameNorIdCodeDoesNothing) {
    ASSERT_TRUE(InsertPatient({kAnn, "Female", "5/15/1950"}));
    Open();
    Select(Tool::kPatientList, 0);
    // Both fields are emptied, so the profile must be refused and the dialog stay open until it is
    // cancelled.
    EnterProfile(Tool::kModifyProfileButton, {}, false);
    EXPECT_THAT(m_prompter.messages,
                ElementsAre("A profile needs a name or an ID code: enter one of them, or both."));
    EXPECT_THAT(ListPatients(PatientOrder::ByName), ElementsAre(kAnn));
    // The old record must be whole, not merely still listed.
    EXPECT_EQ(GetPatient(kAnn)->profile.dob, "5/15/1950");
    EXPECT_EQ(Owner(), "Drug interactions: Young, Ann (ID A|1)");
}

TEST_F(InteractionTool, TheAgeFollowsTodayAndTheDateShowsItsYearInFullWhileStoredAsTyped) {
    // A fixed date, so that the ages expected below do not change with the day on which the test
    // runs.
    m_clock.today = std::chrono::year(2026) / 6 / 15;
    ASSERT_TRUE(InsertPatient({kBob, "Male", "1/1/15"}) &&
                InsertPatient({kAnn, "Female", "6/16/2026"}) &&
                InsertPatient({{"Zed", ""}, "", "00/00/00"}));
    Open();
    // In the order of the names. 1/1/15 is taken as 1915: from 1/1/1915 to 6/15/2026 it is 111
    // years and 5 full months. The second date is tomorrow and the third is no date, so neither
    // gives an age.
    const std::pair<const char*, const char*> shown[] = {
        {"Date of birth: 1/1/1915", "Age: 111 years 5 months"},
        {"Date of birth: 6/16/2026", "Age: unspecified"},
        {"Date of birth: 00/00/00", "Age: unspecified"},
    };
    for (int row = 0; row < 3; ++row) {
        Select(Tool::kPatientList, row);
        EXPECT_EQ(Get<QLabel>(Tool::kBirthDateLabel).text(), shown[row].first);
        EXPECT_EQ(Get<QLabel>(Tool::kAgeLabel).text(), shown[row].second);
    }
    // The full year is for display; the record keeps the two digits that were typed.
    EXPECT_EQ(GetPatient(kBob)->profile.dob, "1/1/15");
}

// The type-ahead goes to the nearest name: that is no drug the reader asked for.
TEST_F(InteractionTool, ANameThatBeginsNoDrugNameAddsNothing) {
    Open();
    // Nullptr for a name that is refused.
    const std::pair<const char*, const char*> typed[] = {
        {"Cedr", nullptr},    {"Kardin blockers", nullptr},
        {"Zzzquix", nullptr}, {"Alpah", nullptr},
        {"ced", "Cedar"},     {"DELTA", "Delta"},
        {"zen", "Alpha"},     {"beta and iron", "Beta and Iron"},
        {" echo ", "Echo"},   {" Cedr ", nullptr},
    };
    for (const auto& picker : {kDrugs, kAllergies}) {
        std::vector<std::string> added;
        for (const auto& [name, drug] : typed) {
            Add(picker, name);
            const auto& entry = Get<QLineEdit>(picker.entry);
            if (drug) {
                // The drug's own name is expected here, which need not resemble what was typed:
                // "zen" adds "Alpha".
                added.push_back(drug);
                EXPECT_THAT(m_prompter.TakeMessages(), IsEmpty()) << name;
                EXPECT_EQ(entry.text(), "") << name;
            } else {
                // The message quotes the name without the blanks around it, while the field keeps
                // them: " Cedr " is reported as "Cedr".
                EXPECT_THAT(m_prompter.TakeMessages(),
                            ElementsAre("No drug name begins with \"" +
                                        std::string(TrimBlanks(name)) + "\"."));
                // A refused name stays in the field with the focus on it, ready to be corrected.
                EXPECT_EQ(entry.text(), name);
                EXPECT_TRUE(entry.hasFocus()) << name;
            }
            // The tool lists the chosen drugs by name and not in the order in which they were
            // added.
            std::ranges::sort(added);
            EXPECT_EQ(Rows(picker.chosen), added) << name;
        }
    }
    // Both lists hold the five accepted drugs and nothing for the refused names.
    EXPECT_EQ(GetPatient({}), (Patient{{},
                                       Ids{"000001", "000002", "000003", "000004", "000005"},
                                       Ids{"000001", "000002", "000003", "000004", "000005"}}));
}

TEST_F(InteractionTool, EveryRouteToAddRefusesTheNearestNameUntilItIsCorrected) {
    Open();
    for (const auto& picker : {kDrugs, kAllergies}) {
        auto& entry = Reach<QLineEdit>(picker.entry);
        auto& names = Get<CDrugNameListBox>(picker.names);
        QTest::keyClicks(&entry, "Cedr");
        m_clock.now += std::chrono::milliseconds(501);
        m_tool->OnTimer();
        // "Cedr" sorts after "Cedar", so the list stands on the next name, "Delta". That is the
        // drug that would be added wrongly.
        ASSERT_EQ(names.GetSelectedText(), "Delta");
        const QPoint selected = names.GetRowRect(names.GetSelectedRow()).center();
        // The Add button, Enter in the field, a double click on the selected row, and Enter in the
        // list.
        const std::function<void()> routes[] = {
            [&] { Press(picker.add); },
            [&] { QTest::keyClick(&entry, Qt::Key_Return); },
            [&] { QTest::mouseDClick(names.viewport(), Qt::LeftButton, {}, selected); },
            [&] {
                names.setFocus();
                QTest::keyClick(&names, Qt::Key_Return);
            },
        };
        for (int route = 0; route < std::ssize(routes); ++route) {
            routes[route]();
            EXPECT_THAT(m_prompter.TakeMessages(),
                        ElementsAre("No drug name begins with \"Cedr\"."))
                << route;
            // Text and list are as they were before, so the next route starts from the same
            // position.
            EXPECT_EQ(entry.text(), "Cedr") << route;
            EXPECT_THAT(Rows(picker.chosen), IsEmpty()) << route;
        }

        // Corrected, and Enter at once, before the list has caught up.
        entry.setFocus();
        QTest::keyClick(&entry, Qt::Key_End);
        // Takes the "r" off "Cedr"; with "ar" typed after it the field reads "Cedar".
        QTest::keyClick(&entry, Qt::Key_Backspace);
        QTest::keyClicks(&entry, "ar");
        // The clock has not moved, so the list still stands on Delta. Enter must go by the text in
        // the field and not by the selected row.
        QTest::keyClick(&entry, Qt::Key_Return);
        EXPECT_THAT(Rows(picker.chosen), ElementsAre("Cedar"));

        // A row picked by hand is the reader's own choice.
        QTest::keyClicks(&entry, "Zzzquix");
        QTest::keyClick(&entry, Qt::Key_Return);
        EXPECT_THAT(m_prompter.TakeMessages(),
                    ElementsAre("No drug name begins with \"Zzzquix\"."));
        names.setFocus();
        // Moving the selection by key makes the row a deliberate choice, so Fox is added although
        // the field still holds a name that was refused.
        QTest::keyClick(&names, Qt::Key_Up);
        QTest::keyClick(&names, Qt::Key_Return);
        EXPECT_THAT(Rows(picker.chosen), ElementsAre("Cedar", "Fox"));

        // Even before the list has caught up with the typing, which then takes it nowhere.
        QTest::keyClicks(&entry, "Zzzquix");
        QTest::mouseDClick(names.viewport(), Qt::LeftButton, {}, names.GetRowRect(0).center());
        const int picked = names.GetSelectedIndex();
        m_clock.now += std::chrono::milliseconds(501);
        // The delay that began with the typing runs out only now. It must not carry the selection
        // away from the row that was picked in the meantime.
        m_tool->OnTimer();
        EXPECT_EQ(names.GetSelectedIndex(), picked);
        EXPECT_EQ(Rows(picker.chosen).size(), 3U);
        EXPECT_EQ(entry.text(), "");
        EXPECT_THAT(m_prompter.messages, IsEmpty());
    }
}

TEST_F(InteractionTool, EveryChangeIsCheckedAndAnUnknownDrugIsKept) {
    // A drug that the interaction tables do not hold; the tool must keep it in the list and warn
    // that the check is incomplete.
    ASSERT_TRUE(SetDrugs({}, {"000077"}));
    Open();
    const std::string warning = "Incomplete check! Drug 000077 was not found in the drug table.";
    Add(kDrugs, "zen");
    // Leads to Alpha, as "zen" did, so the second one is refused by drug and not by the text that
    // was typed.
    Add(kDrugs, "alp");
    EXPECT_THAT(m_prompter.messages, ElementsAre("The drug \"Alpha\" is already in the list."));
    EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Alpha", "Unknown drug 000077"));
    EXPECT_EQ(Stored({}), (Ids{"000001", "000077"}));

    SelectFinding("Alpha with Twos");
    EXPECT_EQ(Explanation(), "CLINICAL SIGNIFICANCE: Slight.\n\nWatch.");
    // The box is on at first, so this switches it off. The selected finding drops out of the list,
    // and its explanation must go with it.
    Press(Tool::kDietCheck);
    EXPECT_EQ(Explanation(), "");
    // The filter leaves the moderate finding and drops others, but the warning must remain, since
    // it concerns the check as a whole.
    Get<QComboBox>(Tool::kFilterCombo).setCurrentIndex(1);
    EXPECT_THAT(Rows(Tool::kPreviewList),
                ElementsAre(warning, "Drug-drug interactions:",
                            "   Alpha with Threes; clinical significance: Moderate"));
    Press(Tool::kBetweenRadio);
    // One known drug has nothing to interact with among the chosen ones, so the warning is all
    // that is left.
    EXPECT_THAT(Rows(Tool::kFindingsList), ElementsAre(warning));

    // The unknown drug stands in the second row. Once it is removed, the warning must be gone as
    // well.
    Select(kDrugs.chosen, 1);
    Press(kDrugs.remove);
    // Alpha is now both taken and listed as an allergy, which is a finding of its own kind.
    Add(kAllergies, "a");
    EXPECT_THAT(Rows(Tool::kFindingsList), ElementsAre("Allergy:", "    Alpha"));
    Press(kAllergies.removeAll);
    EXPECT_THAT(Rows(Tool::kFindingsList), IsEmpty());
    // The unknown drug and the allergy are gone from the record too, and Alpha has stayed.
    EXPECT_EQ(GetPatient({}), (Patient{{}, {"000001"}, {}}));
}

TEST_F(InteractionTool, WhatCouldNotBeStoredIsToldAndChangesNoRow) {
    ASSERT_TRUE(InsertPatient({kAnn}));
    Open();
    Select(Tool::kPatientList, 0);
    const auto failing = [&](const std::function<void()>& change) {
        // Writes fail while this object lives, so each change is tried and checked under failure
        // and the next call starts afresh.
        const CFailingWrites writes(0);
        change();
        // A failed change must leave the list of patients and the selection as they were: no Bob
        // added, Ann neither renamed nor removed.
        EXPECT_EQ(Get<QListWidget>(Tool::kPatientList).count(), 1);
        EXPECT_EQ(Owner(), "Drug interactions: Young, Ann (ID A|1)");
        return m_prompter.TakeMessages();
    };
    const auto told = testing::Contains(HasSubstr("Database error"));
    EXPECT_THAT(failing([&] { EnterProfile(Tool::kAddProfileButton, kBob, false); }), told);
    EXPECT_THAT(failing([&] { EnterProfile(Tool::kModifyProfileButton, kBob, false); }), told);
    // The removal asks first; it has to be confirmed to get as far as the write that fails.
    m_prompter.answers = {Answer::Yes};
    EXPECT_THAT(failing([&] { Press(Tool::kRemoveProfileButton); }), told);
    EXPECT_THAT(failing([&] { Add(kDrugs, "fox"); }).back(), HasSubstr("could not be stored"));
    // The drug stays in the tool and is checked although it could not be stored, so the reader
    // still gets the answer for what is on the screen.
    EXPECT_THAT(Rows(Tool::kFindingsList), testing::Contains(HasSubstr("Fox with Lactams")));
    EXPECT_THAT(Stored(kAnn), IsEmpty());
}

TEST_F(InteractionTool, ARecordThatCouldNotBeReadIsNotStoredInto) {
    ASSERT_TRUE(InsertPatient({kAnn}) && SetDrugs(kAnn, {"000003"}) && SetDrugs({}, {"000006"}));
    Open();
    const std::string sound = ReadFile("PATIENTS.DB");
    // No longer a patient file, so reading Ann's record fails at the moment when she is selected.
    WriteFile("PATIENTS.DB", "x");
    Select(Tool::kPatientList, 0);
    EXPECT_THAT(Rows(kDrugs.chosen), IsEmpty());
    // An empty list alone would look like a patient without drugs; the warning tells the two
    // apart.
    EXPECT_THAT(Rows(Tool::kFindingsList), ElementsAre(HasSubstr("Incomplete check!")));

    WriteFile("PATIENTS.DB", sound);
    // The file is sound again, but the list on the screen did not come from it. Storing that list
    // would replace Ann's Cedar with Echo alone, so the tool must refuse.
    Add(kDrugs, "echo");
    EXPECT_THAT(m_prompter.messages.back(), HasSubstr("could not be stored"));
    // Compared byte for byte, so that a write of any kind is noticed.
    EXPECT_EQ(ReadFile("PATIENTS.DB"), sound);
}

TEST_F(InteractionTool, LinkAndPrintTakeTheFindingSelected) {
    // The unknown drug's warning stands above the findings.
    ASSERT_TRUE(SetDrugs({}, {"000001", "000002", "000003", "000077"}));
    Open();
    Press(Tool::kBetweenRadio);
    // The warning, a heading and a row that offers no link: having a row selected is not enough to
    // switch the button on.
    for (const char* row : {"Incomplete", "Drug-drug", "Alpha and Cedar"}) {
        SelectFinding(row);
        EXPECT_FALSE(Get(Tool::kLinkButton).isEnabled()) << row;
    }
    SelectFinding("Alpha with Beta");
    // Three print dialogs but two texts: the one that is cancelled must print nothing.
    Choose(Tool::kPrintButton, IDCANCEL);
    Choose(Tool::kPrintButton, CPrintInteractionsDlg::kSelectedOnly);
    Choose(Tool::kPrintButton, CPrintInteractionsDlg::kAll);
    // The first text holds the selected finding and nothing about Cedar; the second also has
    // "Raises urate.", which belongs to another finding.
    EXPECT_THAT(m_printed,
                ElementsAre(testing::AllOf(HasSubstr("Watch."), testing::Not(HasSubstr("Cedar"))),
                            HasSubstr("Raises urate.")));

    // Giving up the choice of a link leaves the tool open, whereas a link that is chosen closes
    // it.
    Choose(Tool::kLinkButton, IDCANCEL);
    EXPECT_TRUE(m_tool->isVisible());
    // Enter presses the focused button, which is Link now.
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(Control<QRadioButton>(dialog, CChooseLinkDlg::kSecondDrug).text(),
                  "Beta and Iron");
        Click(dialog, CChooseLinkDlg::kSecondDrug);
        Click(dialog, IDOK);
    });
    QTest::keyClick(&*m_tool, Qt::Key_Return);
    // The tool closes with the ID of the button chosen in the link dialog, and the drug itself is
    // asked for separately.
    EXPECT_EQ(m_tool->result(), CChooseLinkDlg::kSecondDrug);
    EXPECT_EQ(m_tool->GetLinkedDrug(), "000002");

    Open();
    SelectFinding("Cedar with Twos");
    // Pressed without a handler in the queue, since no dialog is expected.
    Press(Tool::kLinkButton);
    EXPECT_EQ(m_tool->GetLinkedDrug(), "000003") << "a single drug needs no choice";
}

TEST_F(InteractionTool, ReopenedItShowsWhatItShowedWhenItClosed) {
    ASSERT_TRUE(InsertPatient({kAnn}) && InsertPatient({kBob}) && SetDrugs(kBob, {"000001"}) &&
                SetDrugs({}, {"000006"}));
    Open();
    // Opening and closing without a change must give the default state, so a first opening is not
    // taken for a choice by the user.
    EXPECT_EQ(Reopen(), InteractionToolState{}) << "a first opening";
    EXPECT_TRUE(Get(kDrugs.entry).isVisible());

    // Bob's row, as the names are in order. Adding Cedar to his Alpha gives the finding that is
    // selected below.
    Select(Tool::kPatientList, 0);
    Add(kDrugs, "ced");
    Get<QComboBox>(Tool::kFilterCombo).setCurrentIndex(1);
    Press(Tool::kBetweenRadio);
    // Switches this check off and leaves the one for diet on, so that the two are seen to be kept
    // apart.
    Press(Tool::kLabCheck);
    SelectFinding("Alpha with Cedar");
    const QString explanation = Explanation();
    // A link closes the tool, so this also covers leaving it by that way.
    Choose(Tool::kLinkButton, CChooseLinkDlg::kSecondDrug);
    const InteractionToolState linked = Reopen();
    EXPECT_EQ(linked.patient, kBob);
    EXPECT_TRUE(Get(Tool::kFindingsList).isVisible());
    // The keyboard must be back in the list, where the reader left off.
    EXPECT_EQ(QApplication::focusWidget(), &Get(Tool::kFindingsList));
    EXPECT_EQ(Owner(), "Drug interactions: Old && Bob (ID B2)");
    EXPECT_TRUE(Get<QRadioButton>(Tool::kPatientRadio).isChecked());
    EXPECT_TRUE(Get<QRadioButton>(Tool::kBetweenRadio).isChecked());
    EXPECT_EQ(Get<QComboBox>(Tool::kFilterCombo).currentIndex(), 1);
    EXPECT_TRUE(Get<QCheckBox>(Tool::kDietCheck).isChecked());
    EXPECT_FALSE(Get<QCheckBox>(Tool::kLabCheck).isChecked());
    EXPECT_EQ(Explanation(), explanation);
    EXPECT_TRUE(Get(Tool::kLinkButton).isEnabled());
    // Nothing may get lost or altered on the way in and out again, or repeated openings would
    // drift.
    EXPECT_EQ(m_tool->GetState(), linked) << "as it was given";

    // General mode, and the patient it returns to, after Esc.
    Press(Tool::kGeneralRadio);
    QTest::keyClick(&*m_tool, Qt::Key_Escape);
    Reopen();
    EXPECT_EQ(Owner(), "Drug interactions: general");
    EXPECT_THAT(Rows(kDrugs.chosen), ElementsAre("Fox"));
    // The patient is part of the state even while general mode is on, so one press leads back to
    // Bob.
    Press(Tool::kPatientRadio);
    EXPECT_EQ(Owner(), "Drug interactions: Old && Bob (ID B2)");

    // A patient since removed leaves patient mode asking for one.
    InteractionToolState state = m_tool->GetState();
    // Removed behind the back of the saved state, which still names him.
    ASSERT_TRUE(DeletePatient(kBob));
    Open(state);
    EXPECT_TRUE(Get(Tool::kProfilesPage).isVisible());
    EXPECT_FALSE(Get(kDrugs.entry).isEnabled());
    EXPECT_THAT(m_prompter.messages, IsEmpty());

    // So does patient mode left on a page that has nobody to show.
    state = {.patientMode = true, .page = InteractionToolPage::Drugs};
    Open(state);
    EXPECT_TRUE(Get(Tool::kProfilesPage).isVisible());
}

TEST_F(InteractionTool, TheProfileDialogStaysOpenUntilItsTextsFit) {
    ProfileDlg dialog({kAnn, "Female", "5/15/1950"}, nullptr);
    ShowActive(dialog);
    auto& name = Control<QLineEdit>(dialog, ProfileDlg::kNameEdit);
    auto& month = Control<QLineEdit>(dialog, ProfileDlg::kMonthEdit);
    // The first letter has no place in the single-byte character set in which names are stored, so
    // OK is refused with a message.
    name.setText("Łukasz");
    Click(dialog, IDOK);
    EXPECT_THAT(m_prompter.TakeMessages(), testing::SizeIs(1));
    // This one can be stored: the last letter becomes the single byte EB, as the profile at the
    // end shows.
    name.setText("Zoë");
    month.setText("123");
    Click(dialog, IDOK);
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("Please enter no more than 2 characters."));
    EXPECT_TRUE(dialog.isVisible());

    // Each digit goes to whichever field has the focus, so this relies on a full field passing the
    // focus on: 12, 31 and 1989. The first digit must also replace the "123" that was refused, or
    // the month could not end up as 12.
    for (const char digit : std::string_view("12311989"))
        QTest::keyClick(dialog.focusWidget(), digit);
    // The year is complete after four digits and passes the focus to OK.
    EXPECT_EQ(dialog.focusWidget(), &Control(dialog, IDOK));
    Click(dialog, IDOK);
    EXPECT_EQ(dialog.GetProfile(), (Profile{{"Zo\xEB", "A|1"}, "Female", "12/31/1989"}));
}

TEST_F(InteractionTool, ADateOfBirthGoesWhenAllOfItIsCleared) {
    ASSERT_TRUE(InsertPatient({kAnn, "Female", "5/15/1950"}));
    Open();
    Select(Tool::kPatientList, 0);
    OnNextDialog([this](QDialog& dialog) {
        // Clears a field as a user does, by selecting all of it and deleting.
        const auto clear = [&](int id) {
            auto& edit = Control(dialog, id);
            QTest::mouseClick(&edit, Qt::LeftButton);
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&edit, Qt::Key_Backspace);
        };
        clear(ProfileDlg::kMonthEdit);
        // With the month alone missing, Enter must be refused and the dialog stay open for the
        // next steps.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_THAT(m_prompter.TakeMessages(),
                    ElementsAre("Month is empty: fill it in, or clear Day and Year as well."));
        // Read while the dialog is still open: the refused attempt has not touched the record.
        EXPECT_EQ(GetPatient(kAnn)->profile.dob, "5/15/1950");
        clear(ProfileDlg::kDayEdit);
        clear(ProfileDlg::kYearEdit);
        // Now all three fields are empty, which counts as no date of birth, and the dialog closes.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    Press(Tool::kModifyProfileButton);
    // The rest of the profile must stay: the cleared date does not take the name or the sex with
    // it.
    EXPECT_EQ(GetPatient(kAnn)->profile, (Profile{kAnn, "Female", ""}));
    EXPECT_EQ(Get<QLabel>(Tool::kBirthDateLabel).text(), "Date of birth: unspecified");
    EXPECT_EQ(Get<QLabel>(Tool::kAgeLabel).text(), "Age: unspecified");
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

}  // namespace
}  // namespace vexo
