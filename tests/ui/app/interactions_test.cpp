/*
 * Drives the drug interaction tool from the browser: a check is set up, one of its findings is
 * followed to a drug's monograph, and the tool is opened again to see what it kept. The drugs are
 * stored before the tool opens, because the scripts work on findings that come from them. Scripts
 * for dialogs are queued in the order in which the dialogs appear, the tool's before that of the
 * link choice it opens, and all before the command that starts the chain. Both tests end by
 * checking that no message was shown.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/interact/choice_dialogs.h"
#include "ui/interact/interaction_tool.h"
#include "ui/support/app_test.h"

namespace vexo {
namespace {

using Tool = CInteractionToolDlg;
using Interactions = CAppTest;

TEST_F(Interactions, TheToolOpensFromTheContentsAndLinksToTheChosenMonograph) {
    Start();
    // Dovagulane and ibrodolfen.
    ASSERT_TRUE(SetDrugs({}, {"100080", "100150"}));
    // Opening the contents entry brings up the tool instead of a document, so the script that
    // closes it has to be waiting already.
    OnNextDialog([](QDialog& tool) { Click(tool, Tool::kCloseButton); });
    Open(kDrugVolume, {"Drug interaction tool"});
    EXPECT_FALSE(Browser().IsDocumentShown());

    OnNextDialog([](QDialog& tool) {
        Click(tool, Tool::kBetweenRadio);
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kInteractionsPage));
        Control<QListWidget>(tool, Tool::kFindingsList).setCurrentRow(1);
        // The finding is between two drugs, so the link asks which one to open. The script queued
        // next answers with the second.
        Click(tool, Tool::kLinkButton);
    });
    OnNextDialog([](QDialog& choice) {
        Click(choice, CChooseLinkDlg::kSecondDrug);
        Click(choice, IDOK);
    });
    Choose(Command::Interactions);
    ASSERT_TRUE(Browser().IsDocumentShown());
    // Rows count from 0, so length - 2 is the row just above the last: the drug whose monograph
    // holds the document shown.
    EXPECT_EQ(StripMarkup(Browser().GetPathRow(Browser().GetPathLength() - 2).title), "Ibrodolfen");
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

// The reader who follows a finding to its monograph finds the same check on coming back.
TEST_F(Interactions, BackFromAMonographTheToolShowsTheSameCheck) {
    Start();
    const PatientKey patient{"Smith, Jon", "P4"};
    // Two patients share a name and differ by ID, and the list without a patient holds one drug
    // where P4 has two. A tool that came back to the wrong patient or list would show in the
    // checks below.
    ASSERT_TRUE(InsertPatient({{"Smith, Jon", "P1"}}) && InsertPatient({patient}) &&
                SetDrugs(patient, {"100080", "100150"}) && SetDrugs({}, {"100080"}));
    Open(kDrugVolume, {"Drug names", "Dovagulane", "Uses and dosage"});
    const std::string reading = Title();
    std::string finding;
    OnNextDialog([&](QDialog& tool) {
        auto& patients = Control<QListWidget>(tool, Tool::kPatientList);
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kProfilesPage));
        // A mouse click on the second row, which is P4, picks the patient as a reader would.
        QTest::mouseClick(patients.viewport(), Qt::LeftButton, {},
                          patients.visualItemRect(patients.item(1)).center());
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kDrugsPage));
        Click(tool, Tool::kBetweenRadio);
        // Turns the diet check off, while the lab check stays on. The two must come back
        // different, so a tool that merely returned to its defaults would fail.
        Click(tool, Tool::kDietCheck);
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kInteractionsPage));
        auto& findings = Control<QListWidget>(tool, Tool::kFindingsList);
        findings.setCurrentRow(1);
        // Kept before the link is followed, to compare with the selected finding when the tool
        // opens again.
        finding = findings.currentItem()->text().toStdString();
        Click(tool, Tool::kLinkButton);
    });
    OnNextDialog([](QDialog& choice) {
        Click(choice, CChooseLinkDlg::kSecondDrug);
        Click(choice, IDOK);
    });
    Choose(Command::Interactions);
    EXPECT_EQ(StripMarkup(Browser().GetPathRow(Browser().GetPathLength() - 2).title), "Ibrodolfen");
    Click(View(), kBackButton);
    EXPECT_EQ(Title(), reading);

    // Opened twice, since closing the tool with its button must not lose the check either.
    for (int opening = 0; opening < 2; ++opening) {
        OnNextDialog([&](QDialog& tool) {
            EXPECT_TRUE(Control(tool, Tool::kFindingsList).isVisible());
            EXPECT_EQ(Control<QGroupBox>(tool, Tool::kFindingsGroup).title(),
                      "Drug interactions: Smith, Jon (ID P4)");
            EXPECT_TRUE(Control<QRadioButton>(tool, Tool::kPatientRadio).isChecked());
            EXPECT_TRUE(Control<QRadioButton>(tool, Tool::kBetweenRadio).isChecked());
            EXPECT_FALSE(Control<QCheckBox>(tool, Tool::kDietCheck).isChecked());
            EXPECT_TRUE(Control<QCheckBox>(tool, Tool::kLabCheck).isChecked());
            const auto* selected = Control<QListWidget>(tool, Tool::kFindingsList).currentItem();
            // Stops the script here if nothing is selected, as the next line reads through the
            // pointer.
            ASSERT_TRUE(selected);
            EXPECT_EQ(selected->text().toStdString(), finding);
            Click(tool, Tool::kCloseButton);
        });
        Choose(Command::Interactions);
    }
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
