// The tool's first page: the patients, and the allergies of the one selected.
#include <algorithm>

#include "core/interact/printout.h"
#include "platform/prompter.h"
#include "ui/interact/interaction_tool.h"
#include "ui/interact/patient_profile_dialog.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/qt_canvas.h"
#include "ui/widgets/painted_list.h"
#include "ui/widgets/row_painters.h"

namespace vexo {
namespace {

constexpr StyleWord kPatientRowStyle = MakeStyle(SF_ARIAL, -12);
constexpr Color kSelectedPatientColor = Rgb(0, 0, 255);
constexpr int kCellMargin = 3;

// Once a patient is chosen, only another patient takes the place: a click below the rows or a
// Ctrl+click would otherwise leave none, and with it every list of the tool.
class CPatientListBox final : public CPaintedList {
public:
    using CPaintedList::CPaintedList;

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event) const override {
        // The base class decides first, and only the outcomes that would leave no patient selected
        // are replaced. An invalid index is the space below the rows; NoUpdate keeps the selection
        // unchanged.
        const QItemSelectionModel::SelectionFlags command =
            CPaintedList::selectionCommand(index, event);
        if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};

}  // namespace

QLayout* CInteractionToolDlg::CreateProfilesPage() {
    m_sortById = AddButton(kSortByIdButton, "Sort by ID code",
                           [this] { FillPatientList(PatientOrder::ById); });
    QPushButton* sortByName = AddButton(kSortByNameButton, "Sort by name",
                                        [this] { FillPatientList(PatientOrder::ByName); });
    // The list holds no patient data of its own: it knows a row count and asks DrawPatientRow to
    // paint each row from m_patients. The two must be kept in step, which ShowPatients does.
    m_patientList = Add<CPatientListBox>(
        kPatientList, GetRowHeight(), std::bind_front(&CInteractionToolDlg::DrawPatientRow, this));
    connect(m_patientList, &QListWidget::itemSelectionChanged, this,
            &CInteractionToolDlg::ShowProfile);
    QPushButton* add = AddButton(kAddProfileButton, "Add profile", [this] { OnAddProfile(); });
    QPushButton* modify =
        AddButton(kModifyProfileButton, "Modify profile", [this] { OnModifyProfile(); });
    QPushButton* remove =
        AddButton(kRemoveProfileButton, "Remove profile", [this] { OnRemoveProfile(); });

    // The sort buttons are the headings of the list's columns.
    QBoxLayout* headings = Row({m_sortById, sortByName});
    // The ID heading gets one third of the width and the name heading two thirds. DrawPatientRow
    // takes its column edge from the first button, so the cells line up with the headings.
    headings->setStretch(0, 1);
    headings->setStretch(1, 2);
    QBoxLayout* table = Column({headings, m_patientList});
    table->setSpacing(0);
    QGroupBox* select =
        AddGroup("Select patient", Row({table, Column({add, modify, remove, kStretch})}));

    m_sex = WithId(kSexLabel, AddLabel({}));
    m_birthDate = WithId(kBirthDateLabel, AddLabel({}));
    m_age = WithId(kAgeLabel, AddLabel({}));
    m_profileGroup = WithId(kProfileGroup, AddGroup({}, Row({m_sex, m_birthDate, m_age})));
    m_patientControls = {m_sortById, sortByName, modify, remove, m_profileGroup};

    m_allergies = AddPicker(kAllergyControls, DrugList::Allergies);
    m_allergiesGroup = WithId(kAllergiesGroup, AddGroup({}, Column({m_allergies})));
    QBoxLayout* page = Column({select, m_profileGroup, m_allergiesGroup});
    page->setStretchFactor(select, 1);
    page->setStretchFactor(m_allergiesGroup, 1);
    return page;
}

void CInteractionToolDlg::DrawPatientRow(QPainter& painter, const QRect& rect, int row,
                                         bool selected) const {
    // The list's row count is set only after m_patients has changed, so a paint in between could
    // ask for a row past the end.
    if (row >= std::ssize(m_patients))
        return;
    const TextColors colors = selected ? TextColors{kWhite, kSelectedPatientColor} : TextColors{};
    CQtCanvas canvas(painter);
    canvas.FillRect(ToRect(rect), colors.back);
    const auto drawCell = [&](const QRect& cell, const std::string& text) {
        StyleWord style = kPatientRowStyle;
        // The margin is taken off both sides: a cell 100 pixels wide leaves 94 for the text, which
        // starts 3 pixels in.
        const std::string shown =
            FitCellText(canvas, style, BlankOutCodes(text), cell.width() - 2 * kCellMargin);
        DrawStyledRun(canvas, style, {cell.left() + kCellMargin, cell.top() + 1}, shown,
                      kAllColumns, colors, ToRect(cell));
    };
    // Read at every paint, so that the column follows the heading when the dialog is resized.
    const int idWidth = m_sortById->width();
    drawCell({rect.topLeft(), QSize(idWidth, rect.height())}, m_patients[row].id);
    drawCell(rect.adjusted(idWidth, 0, 0, 0), m_patients[row].name);
}

// Returns a copy, which stays valid when m_patients is reordered or replaced. With no row selected
// it is the default key, which stands for the general record.
PatientKey CInteractionToolDlg::GetSelectedPatient() const {
    const int row = m_patientList->GetSelectedRow();
    return row == kNoSelection ? PatientKey{} : m_patients[row];
}

// Matches the list to m_patients and selects the given patient, or no row if the key is not there.
// Signals are blocked, so ShowProfile does not run by itself: a caller that may have changed the
// patient calls it afterwards.
void CInteractionToolDlg::ShowPatients(const PatientKey& selected) {
    const QSignalBlocker blocker(m_patientList);
    const auto found = std::ranges::find(m_patients, selected);
    m_patientList->SetRowCount(static_cast<int>(m_patients.size()));
    m_patientList->SelectRow(
        found == m_patients.end() ? kNoSelection : static_cast<int>(found - m_patients.begin()));
}

void CInteractionToolDlg::FillPatientList(PatientOrder order) {
    // Taken before m_patients is replaced, because the selected row number means something only in
    // the old order. The same patient is then selected again wherever the new order puts it.
    const PatientKey shown = GetSelectedPatient();
    m_patients = ListPatients(order);
    ShowPatients(shown);
    // The patient's record may have become unreadable.
    if (GetSelectedPatient() != shown)
        ShowProfile();
}

void CInteractionToolDlg::ShowProfileValues() {
    const std::optional<Profile>& stored = m_lists.GetProfile();
    const Profile profile = stored.value_or(Profile{});
    const auto show = [&](QLabel* label, const QString& caption, const std::string& value) {
        // Only a patient's missing value is called unspecified: a patient without a sex reads
        // "Sex: unspecified", while the general record shows the bare caption.
        const bool unspecified = value.empty() && !profile.key.IsGeneral();
        label->setText(caption + (unspecified ? "unspecified" : ToQString(value)));
    };
    show(m_sex, "Sex: ", profile.sex);
    // A short year read as its file means it, so that no reader has to guess the century.
    show(m_birthDate, "Date of birth: ", GetFullBirthDate(profile.dob));
    // A date that yields no age is shown like a missing one.
    show(m_age, "Age: ", GetAgeText(profile.dob).value_or(""));
}

void CInteractionToolDlg::OnAddProfile() {
    // The dialog calls InsertPatient itself and ends with IDOK only once the profile is stored, so
    // nothing is left to save here.
    CPatientProfileDlg dialog({}, this, InsertPatient);
    if (dialog.DoModal() != IDOK)
        return;
    // Appended at the end whatever the current order; the next press of a sort button puts the
    // patient in its place.
    m_patients.push_back(dialog.GetProfile().key);
    ShowPatients(m_patients.back());
    ShowProfile();
}

void CInteractionToolDlg::OnModifyProfile() {
    const PatientKey key = GetSelectedPatient();
    const std::optional<Patient> patient = GetPatient(key);
    if (!patient)
        return;
    // The old key is bound in, because the name or ID code may be edited and ModifyPatient must
    // still be told which record to change.
    CPatientProfileDlg dialog(patient->profile, this, std::bind_front(ModifyPatient, key));
    if (dialog.DoModal() != IDOK)
        return;
    // Replaced where it stands, so the row does not move even if the new name would sort
    // elsewhere.
    std::ranges::replace(m_patients, key, dialog.GetProfile().key);
    ShowPatients(dialog.GetProfile().key);
    ShowProfile();
}

void CInteractionToolDlg::OnRemoveProfile() {
    const PatientKey key = GetSelectedPatient();
    // The deletion is reached only after a Yes. If it fails, the list and the selection stay as
    // they were.
    if (GetPrompter().Ask("Are you sure you want to delete patient '" + key.name + "'?",
                          Buttons::YesNoDefaultNo) != Answer::Yes ||
        !DeletePatient(key))
        return;
    std::erase(m_patients, key);
    // The empty key selects no row, so the ShowProfile that follows finds the general record's key
    // as the selected patient.
    ShowPatients({});
    ShowProfile();
}

}  // namespace vexo
