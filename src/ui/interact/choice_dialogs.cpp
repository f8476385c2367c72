/*
 * Asks the user to pick one of two radio buttons and returns the pick as the dialog's result. The
 * derived dialogs supply only captions and a first id, so their two enum values must stay
 * consecutive.
 */
#include "ui/interact/choice_dialogs.h"

#include "ui/toolkit/ansi.h"

namespace vexo {

CTwoChoicesDlg::CTwoChoicesDlg(const QString& title, int firstId, const QString& first,
                               const QString& second, QWidget* parent)
    : CDialog(title, parent),
      m_firstId(firstId),
      m_first(Add<QRadioButton>(firstId, first)),
      m_second(Add<QRadioButton>(firstId + 1, second)) {
    m_first->setChecked(true);
    setLayout(
        Column({m_first, m_second, kStretch, Row({kStretch, AddOkButton(), AddCancelButton()})}));
    SetHelpContext(HelpContext::InteractionTool);
}

void CTwoChoicesDlg::DisableFirst() {
    m_first->setEnabled(false);
    // Checking this one unchecks the first, so OnOK cannot return the disabled choice.
    m_second->setChecked(true);
}

void CTwoChoicesDlg::OnOK() {
    // For the print question this gives 239 for the first button and 240, kAll, for the second.
    EndDialog(m_first->isChecked() ? m_firstId : m_firstId + 1);
}

CPrintInteractionsDlg::CPrintInteractionsDlg(bool findingSelected, QWidget* parent)
    : CTwoChoicesDlg("Print interactions", kSelectedOnly, "Currently selected interaction only",
                     "All interactions", parent) {
    if (!findingSelected)
        DisableFirst();
}

CChooseLinkDlg::CChooseLinkDlg(std::string_view firstName, std::string_view secondName,
                               QWidget* parent)
    : CTwoChoicesDlg("Choose link", kFirstDrug, ToCaption(firstName), ToCaption(secondName),
                     parent) {}

QString ToCaption(std::string_view name) {
    // A doubled ampersand is drawn as one: "A&B" becomes "A&&B" and shows as "A&B".
    return ToQString(name).replace('&', "&&");
}

}  // namespace vexo
