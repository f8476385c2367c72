// The tool as a whole: its pages and its two modes.
#include "ui/interact/interaction_tool.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>

#include "core/base/errors.h"
#include "core/interact/printout.h"
#include "ui/interact/choice_dialogs.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/idle_timer.h"
#include "ui/toolkit/screen.h"
#include "ui/widgets/painted_list.h"

namespace vexo {
namespace {

constexpr std::chrono::milliseconds kTimerPeriod{50};
constexpr QSize kPreferredSize{760, 620};
// A longer name or ID code would widen the dialog.
constexpr std::size_t kMaxCaptionName = 40;
constexpr std::size_t kMaxCaptionId = 20;

std::string Shorten(const std::string& text, std::size_t length) {
    std::string shown = BlankOutCodes(text);
    if (shown.size() > length)
        shown.replace(length, std::string::npos, "...");
    return shown;
}

// Empty for the general record. The ID code tells apart two patients of the same name.
std::string GetOwnerText(const PatientKey& patient) {
    std::string name = Shorten(patient.name, kMaxCaptionName);
    if (patient.id.empty())
        return name;
    const std::string id = "ID " + Shorten(patient.id, kMaxCaptionId);
    return name.empty() ? id : name + " (" + id + ")";
}

}  // namespace

CInteractionToolDlg::CInteractionToolDlg(Printer print, const InteractionToolState& state,
                                         QWidget* parent)
    : CDialog("Interaction tool", parent), m_print(std::move(print)) {
    m_generalMode = Add<QRadioButton>(kGeneralRadio, "General Interactions");
    m_patientMode = Add<QRadioButton>(kPatientRadio, "Patient-specific Interactions");
    // On their own, radios are exclusive with every radio in the dialog, those of the pages too:
    // a click on the mode that was on turned it off while "All" stayed on.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_generalMode);
    modes->addButton(m_patientMode);
    m_pages = new QTabWidget(this);
    m_pages->setIconSize(GetIconSize(Icon::Profiles));
    m_profilesPage =
        AddPage(kProfilesPage, Icon::Profiles, "Patient profiles", CreateProfilesPage());
    m_drugsPage = AddPage(kDrugsPage, Icon::Drugs, "Drugs", CreateDrugsPage());
    m_interactionsPage =
        AddPage(kInteractionsPage, Icon::Interactions, "Interactions", CreateInteractionsPage());
    setLayout(
        Column({Row({m_generalMode, m_patientMode, kStretch}), m_pages,
                Row({kStretch, AddHelpButton(HelpContext::InteractionTool, kHelpButton, "Help"),
                     AddButton(kCloseButton, "Close", [this] { EndDialog(kCloseButton); })})}));
    UseNoDefaultButton();
    resize(kPreferredSize.boundedTo(GetScreenRect().size()));

    connect(m_generalMode, &QRadioButton::clicked, this, &CInteractionToolDlg::OnGeneralMode);
    connect(m_patientMode, &QRadioButton::clicked, this, &CInteractionToolDlg::OnPatientMode);
    connect(&m_timer, &QTimer::timeout, this, &CInteractionToolDlg::OnTimer);

    const int nameCount = m_database.GetDrugNames().GetRowCount();
    m_allergies->Init(nameCount);
    m_drugs->Init(nameCount);
    FillPatientList(PatientOrder::ByName);
    RestoreState(state);
}

// The controls use the members, so they go first.
CInteractionToolDlg::~CInteractionToolDlg() {
    for (QObject* control : m_pages->findChildren<QObject*>())
        control->disconnect(this);
    delete m_pages;
}

// The tabs stand in the order of InteractionToolPage.
InteractionToolState CInteractionToolDlg::GetState() const {
    const std::optional<std::size_t> finding = GetSelectedFinding();
    return {.patientMode = m_patientMode->isChecked(),
            .patient = GetSelectedPatient(),
            .savedPatient = m_savedPatient,
            .page = static_cast<InteractionToolPage>(m_pages->currentIndex()),
            .options = GetCheckOptions(),
            .finding = finding ? std::optional(m_result.rows[*finding].text) : std::nullopt};
}

// A patient who is no longer there leaves patient mode asking for one, as it does with nobody to
// return to, and so does patient mode left without a patient, whose other pages are disabled.
void CInteractionToolDlg::RestoreState(const InteractionToolState& state) {
    SetCheckOptions(state.options);
    m_savedPatient = state.savedPatient;
    (state.patientMode ? m_patientMode : m_generalMode)->setChecked(true);
    ShowPatients(state.patientMode ? state.patient : PatientKey{});
    ShowProfile();
    const bool patientGone = GetSelectedPatient() != state.patient ||
                             (state.patientMode && GetSelectedPatient().IsGeneral());
    const InteractionToolPage page = patientGone ? InteractionToolPage::Profiles : state.page;
    m_pages->setCurrentIndex(static_cast<int>(page));
    if (state.finding)
        SelectFinding(*state.finding);
    // The keys go to the page in view.
    switch (page) {
        case InteractionToolPage::Profiles: m_patientList->setFocus(); break;
        case InteractionToolPage::Drugs:
            FindControl<QWidget>(*this, kDrugControls.entry)->setFocus();
            break;
        case InteractionToolPage::Interactions: m_findings->setFocus(); break;
    }
}

void CInteractionToolDlg::OnTimer() {
    if (IsFatalExitPending())
        return;
    m_allergies->OnTimer();
    m_drugs->OnTimer();
    if (!m_allergies->IsWaiting() && !m_drugs->IsWaiting())
        m_timer.stop();
}

QWidget* CInteractionToolDlg::AddPage(int id, Icon icon, const QString& caption, QLayout* content) {
    auto* page = Add<QWidget>(id);
    page->setLayout(content);
    m_pages->addTab(page, GetIcon(icon), caption);
    return page;
}

CDrugPicker* CInteractionToolDlg::AddPicker(const CDrugPicker::ControlIds& ids, DrugList list) {
    auto* picker = new CDrugPicker(ids, m_database.GetDrugNames(), m_lists, list, this);
    connect(picker, &CDrugPicker::ListChanged, this, &CInteractionToolDlg::RunCheck);
    // The timer runs only while the typing waits for a list to follow it.
    connect(picker, &CDrugPicker::TypingStarted, this,
            [this] { StartIfStopped(m_timer, kTimerPeriod); });
    return picker;
}

// A click on the mode that is on changes nothing. With no patient selected there is none to
// return to: patient mode then asks for one.
void CInteractionToolDlg::OnGeneralMode() {
    if (!m_shownPatientMode)
        return;
    m_savedPatient = GetSelectedPatient();
    ShowPatients({});
    ShowProfile();
}

void CInteractionToolDlg::OnPatientMode() {
    if (m_shownPatientMode)
        return;
    ShowPatients(m_savedPatient);
    ShowProfile();
    if (GetSelectedPatient().IsGeneral())
        m_pages->setCurrentWidget(m_profilesPage);
}

void CInteractionToolDlg::ShowProfile() {
    const PatientKey patient = GetSelectedPatient();
    const bool selected = !patient.IsGeneral();
    if (selected)
        m_patientMode->setChecked(true);
    m_shownPatientMode = m_patientMode->isChecked();
    for (QWidget* control : m_patientControls)
        control->setEnabled(selected);
    const bool usable = selected || !m_shownPatientMode;
    m_allergiesGroup->setEnabled(usable);
    m_drugsPage->setEnabled(usable);
    m_interactionsPage->setEnabled(usable);

    m_lists.Load(patient);
    ShowCaptions(patient);
    ShowProfileValues();
    m_allergies->ShowList();
    m_drugs->ShowList();
    RunCheck();
}

void CInteractionToolDlg::ShowCaptions(const PatientKey& patient) {
    const std::string shown = GetOwnerText(patient);
    const QString owner = shown.empty() ? "general" : ToCaption(shown);
    m_profileGroup->setTitle("Patient profile: " + ToCaption(shown));
    m_allergies->SetListCaption("Allergies list: " + ToQString(shown));
    m_allergiesGroup->setTitle("Allergies: " + owner);
    m_drugsGroup->setTitle("Drug interactions: " + owner);
    m_findingsGroup->setTitle("Drug interactions: " + owner);
}

}  // namespace vexo
