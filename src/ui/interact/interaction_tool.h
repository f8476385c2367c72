#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "core/interact/patient_lists.h"
#include "ui/interact/drug_picker.h"
#include "ui/interact/interaction_tool_state.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/icons.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace vexo {

class CPaintedList;

// Checks a list of drugs, a patient's or the general one, after every change. It holds the
// interaction tables open for as long as it lives. It ends with kCloseButton, IDCANCEL or, when a
// link was followed, one of the results of CChooseLinkDlg. It opens on the state it is given, as
// far as the patients and the findings are still there.
class CInteractionToolDlg : public CDialog {
public:
    enum : int {
        kDietCheck = 102,
        kLabCheck = 103,
        kFilterCombo = 104,
        kCloseButton = 148,
        kHelpButton = 1000,
        kFindingsList = 1001,
        kPreviewList = 1002,
        kPrintButton = 1003,
        kLinkButton = 1004,
        kGeneralRadio = 1005,
        kPatientRadio = 1006,
        kDrugsPage = 1007,
        kProfilesPage = 1008,
        kInteractionsPage = 1009,
        kAllRadio = 1010,
        kBetweenRadio = 1012,
        kExplanationEdit = 1014,
        kAgeLabel = 1022,
        kPatientList = 1023,
        kAddProfileButton = 1024,
        kModifyProfileButton = 1025,
        kRemoveProfileButton = 1026,
        kBirthDateLabel = 1035,
        kAllergiesGroup = 1036,
        kSexLabel = 1039,
        kDrugsGroup = 1048,
        kProfileGroup = 1049,
        kSortByIdButton = 1054,
        kSortByNameButton = 1055,
        // Names the owner of the findings on their own page too.
        kFindingsGroup = 1056,
    };
    static constexpr CDrugPicker::ControlIds kDrugControls{1045, 1053, 1027, 1029, 1042, 105};
    static constexpr CDrugPicker::ControlIds kAllergyControls{1028, 1052, 1015, 1016, 1017, 1011};

    // Prints a ready-made document text.
    using Printer = std::function<void(std::string)>;

    explicit CInteractionToolDlg(Printer print, const InteractionToolState& state = {},
                                 QWidget* parent = nullptr);
    ~CInteractionToolDlg() override;

    [[nodiscard]] InteractionToolState GetState() const;

    // The drug whose monograph is to be opened, if the tool was left by a link.
    [[nodiscard]] const std::optional<DrugId>& GetLinkedDrug() const { return m_szDrugId; }

    // Runs the type-ahead that has been waiting for the user to pause.
    void OnTimer();

private:
    // interaction_tool.cpp

    void OnOK() override {}
    QWidget* AddPage(int id, Icon icon, const QString& caption, QLayout* content);
    CDrugPicker* AddPicker(const CDrugPicker::ControlIds& ids, DrugList list);
    void RestoreState(const InteractionToolState& state);
    void OnGeneralMode();
    void OnPatientMode();
    // Brings every page in line with the patient selected.
    void ShowProfile();
    void ShowCaptions(const PatientKey& patient);

    // interaction_tool_profiles.cpp

    QLayout* CreateProfilesPage();
    void DrawPatientRow(QPainter& painter, const QRect& rect, int row, bool selected) const;
    // The general record's key when there is none.
    [[nodiscard]] PatientKey GetSelectedPatient() const;
    // Shows m_patients with this one selected, if it is among them. The lists are not loaded.
    void ShowPatients(const PatientKey& selected);
    void FillPatientList(PatientOrder order);
    void ShowProfileValues();
    void OnAddProfile();
    void OnModifyProfile();
    void OnRemoveProfile();

    // interaction_tool_drugs.cpp

    QLayout* CreateDrugsPage();
    [[nodiscard]] CheckOptions GetCheckOptions() const;
    void SetCheckOptions(const CheckOptions& options);
    void RunCheck();

    // interaction_tool_findings.cpp

    QLayout* CreateInteractionsPage();
    void ShowResult(CheckResult result);
    // Its place among the result's rows; nullopt when none, a warning or a header is selected.
    [[nodiscard]] std::optional<std::size_t> GetSelectedFinding() const;
    // The first finding with this text, if there is one.
    void SelectFinding(const std::string& text);
    void OnSelchangeInteractions();
    void OnLinkToMonograph();
    void OnPrintInteractions();

    Printer m_print;
    CInteractionDatabase m_database;
    CPatientLists m_lists{m_database};
    // The rows of the patient list.
    std::vector<PatientKey> m_patients;
    // Whom patient mode returns to; the general record's key for nobody.
    PatientKey m_savedPatient;
    CheckResult m_result;
    std::optional<DrugId> m_szDrugId;
    QTimer m_timer;
    // The mode that the lists and the pages were last brought in line with.
    bool m_shownPatientMode = false;

    QRadioButton* m_generalMode = nullptr;
    QRadioButton* m_patientMode = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_profilesPage = nullptr;
    QWidget* m_drugsPage = nullptr;
    QWidget* m_interactionsPage = nullptr;

    CPaintedList* m_patientList = nullptr;
    QPushButton* m_sortById = nullptr;
    // Enabled while a patient is selected.
    std::vector<QWidget*> m_patientControls;
    QGroupBox* m_profileGroup = nullptr;
    QLabel* m_sex = nullptr;
    QLabel* m_birthDate = nullptr;
    QLabel* m_age = nullptr;
    QGroupBox* m_allergiesGroup = nullptr;
    CDrugPicker* m_allergies = nullptr;

    QGroupBox* m_drugsGroup = nullptr;
    CDrugPicker* m_drugs = nullptr;
    QComboBox* m_filter = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_between = nullptr;
    QCheckBox* m_diet = nullptr;
    QCheckBox* m_lab = nullptr;
    QListWidget* m_preview = nullptr;

    QGroupBox* m_findingsGroup = nullptr;
    QListWidget* m_findings = nullptr;
    QPlainTextEdit* m_explanation = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_linkButton = nullptr;
};

}  // namespace vexo
