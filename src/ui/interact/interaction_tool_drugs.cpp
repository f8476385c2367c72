// The tool's second page: the drugs to check, and how.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "ui/interact/interaction_tool.h"

namespace vexo {

QLayout* CInteractionToolDlg::CreateDrugsPage() {
    m_drugs = AddPicker(kDrugControls, DrugList::Drugs);
    m_drugs->SetListCaption("Selected drugs:");

    // In the order of Significance.
    m_filter = Add<QComboBox>(kFilterCombo);
    // The combo index doubles as the Significance value: it is cast from the enum here and in
    // SetCheckOptions, and back to it in GetCheckOptions. Reordering the entries alone would
    // change what each choice checks.
    m_filter->addItems({"High", "High/Moderate", "High/Moderate/Low"});
    m_filter->setCurrentIndex(static_cast<int>(Significance::Low));
    m_all = Add<QRadioButton>(kAllRadio, "All");
    m_between = Add<QRadioButton>(kBetweenRadio, "Between selected drugs");
    QGroupBox* mode = AddGroup("Drug-drug interactions", Row({m_all, m_between}));
    m_diet = Add<QCheckBox>(kDietCheck, "Diet-to-drug");
    m_lab = Add<QCheckBox>(kLabCheck, "Lab-to-drug");
    // Connected after the starting index is set, and the buttons below after they are checked, so
    // that building the page starts no check: RunCheck fills m_preview, which does not exist yet.
    connect(m_filter, &QComboBox::currentIndexChanged, this, &CInteractionToolDlg::RunCheck);
    // m_between needs no connection: the radio buttons exclude each other, so a switch between
    // them toggles m_all either way, and connecting both would run the check twice.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{m_all, m_diet, m_lab}) {
        option->setChecked(true);
        connect(option, &QAbstractButton::toggled, this, &CInteractionToolDlg::RunCheck);
    }
    m_preview = Add<QListWidget>(kPreviewList);

    QBoxLayout* options = Row({Column({AddLabel("Significance:"), m_filter}), kStretch, mode,
                               kStretch, Column({m_diet, m_lab})});
    QBoxLayout* content = Column({m_drugs, options, AddLabel("Interactions:"), m_preview});
    content->setStretchFactor(m_drugs, 1);
    content->setStretchFactor(m_preview, 1);
    m_drugsGroup = WithId(kDrugsGroup, AddGroup({}, content));
    return Column({m_drugsGroup});
}

CheckOptions CInteractionToolDlg::GetCheckOptions() const {
    return {.filter = static_cast<Significance>(m_filter->currentIndex()),
            .all = m_all->isChecked(),
            .diet = m_diet->isChecked(),
            .lab = m_lab->isChecked()};
}

// Checks nothing: the caller shows the lists that the options are for.
void CInteractionToolDlg::SetCheckOptions(const CheckOptions& options) {
    // Each setter below could otherwise signal a change and run a check with only some of the
    // options applied. The blockers last until the function returns.
    const QSignalBlocker filter(m_filter);
    const QSignalBlocker all(m_all);
    const QSignalBlocker between(m_between);
    const QSignalBlocker diet(m_diet);
    const QSignalBlocker lab(m_lab);
    m_filter->setCurrentIndex(static_cast<int>(options.filter));
    (options.all ? m_all : m_between)->setChecked(true);
    m_diet->setChecked(options.diet);
    m_lab->setChecked(options.lab);
}

void CInteractionToolDlg::RunCheck() {
    // A message during the check must not have the findings of other drugs behind it.
    ShowResult({});
    // The options are read from the controls at this moment, so the check takes no account of
    // which control sent the signal.
    ShowResult(m_lists.Check(GetCheckOptions()));
}

}  // namespace vexo
