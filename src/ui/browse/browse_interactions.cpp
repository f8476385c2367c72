// The view's part in the interaction tool.
#include "ui/browse/browse.h"
#include "ui/interact/interaction_tool.h"

namespace vexo {

void CBrowse::OnInteractions() {
    std::optional<DrugId> drug;
    RunModal([&] {
        CInteractionToolDlg tool([this](std::string text) { PrintText(std::move(text)); },
                                 m_interactionTool, this);
        tool.DoModal();
        drug = tool.GetLinkedDrug();
        m_interactionTool = tool.GetState();
    });
    // The tool is gone by now, and has closed the table.
    if (const auto monograph = drug ? CDrugNameTable().FindMonograph(*drug) : std::nullopt)
        m_browser.GoToHit({kDrugVolume, *monograph});
}

}  // namespace vexo
