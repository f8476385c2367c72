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
    OnNextDialog([](QDialog& tool) { Click(tool, Tool::kCloseButton); });
    Open(kDrugVolume, {"Drug interaction tool"});
    EXPECT_FALSE(Browser().IsDocumentShown());

    OnNextDialog([](QDialog& tool) {
        Click(tool, Tool::kBetweenRadio);
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kInteractionsPage));
        Control<QListWidget>(tool, Tool::kFindingsList).setCurrentRow(1);
        Click(tool, Tool::kLinkButton);
    });
    OnNextDialog([](QDialog& choice) {
        Click(choice, CChooseLinkDlg::kSecondDrug);
        Click(choice, IDOK);
    });
    Choose(Command::Interactions);
    ASSERT_TRUE(Browser().IsDocumentShown());
    EXPECT_EQ(StripMarkup(Browser().GetPathRow(Browser().GetPathLength() - 2).title), "Ibrodolfen");
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace vexo
