#include "ui/interact/patient_profile_dialog.h"

#include <algorithm>

#include <QFormLayout>

#include "platform/ascii.h"
#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

// What a date edit is wider than its digits, in digits.
constexpr int kDateMargin = 3;
constexpr int kNameWidth = 240;

// The text typed; one that does not fit the code page is told, and its edit gets the focus.
bool TakeText(QLineEdit& edit, std::string& text) {
    const std::optional<std::string> ansi = ToAnsiOrTell(edit.text());
    if (ansi)
        text = *ansi;
    else
        edit.setFocus();
    return ansi.has_value();
}

}  // namespace

CPatientProfileDlg::CPatientProfileDlg(Profile profile, QWidget* parent)
    : CDialog("Patient profile", parent),
      m_profile(std::move(profile)),
      m_name(Add<QLineEdit>(kNameEdit)),
      m_id(Add<QLineEdit>(kIdEdit)),
      m_male(Add<QRadioButton>(kMaleRadio, "Male")),
      m_female(Add<QRadioButton>(kFemaleRadio, "Female")),
      m_date{{{Add<QLineEdit>(kMonthEdit), 2},
              {Add<QLineEdit>(kDayEdit), 2},
              {Add<QLineEdit>(kYearEdit), 4}}} {
    const auto& [month, day, year] = m_date;
    auto* names = new QFormLayout;
    names->addRow("Patient name (last, first):", m_name);
    names->addRow("ID code (optional):", m_id);
    QGroupBox* sex = AddGroup("Sex", Row({m_male, m_female}));
    QGroupBox* birth =
        AddGroup("Date of birth (mm-dd-yyyy)",
                 Row({month.edit, AddLabel("--"), day.edit, AddLabel("--"), year.edit, kStretch}));
    QPushButton* ok = AddOkButton();
    setLayout(Column({names, Row({sex, birth}), kStretch, Row({kStretch, ok, AddCancelButton()})}));
    SetHelpContext(HelpContext::InteractionTool);

    m_name->setMinimumWidth(kNameWidth);
    for (const auto& [edit, length] : m_date)
        edit->setFixedWidth(fontMetrics().horizontalAdvance('0') * (length + kDateMargin));
    MoveOnWhenFull(month, day.edit);
    MoveOnWhenFull(day, year.edit);
    MoveOnWhenFull(year, ok);
    ShowProfile();
}

void CPatientProfileDlg::ShowProfile() {
    m_name->setText(ToQString(m_profile.key.name));
    m_id->setText(ToQString(m_profile.key.id));
    m_male->setChecked(m_profile.sex.starts_with('M'));
    m_female->setChecked(m_profile.sex.starts_with('F'));
    const std::vector<std::string_view> parts = Split(m_profile.dob, '/');
    for (std::size_t i = 0; i < std::min(parts.size(), m_date.size()); ++i)
        m_date[i].edit->setText(ToQString(parts[i]));
    m_name->setFocus();
    m_name->selectAll();
}

void CPatientProfileDlg::MoveOnWhenFull(const DatePart& part, QWidget* next) {
    connect(part.edit, &QLineEdit::textEdited, this, [this, part, next](const QString& text) {
        if (CheckDateLengths() && text.size() == part.length)
            next->setFocus(Qt::TabFocusReason);
    });
}

bool CPatientProfileDlg::CheckDateLengths() {
    const auto tooLong = std::ranges::find_if(
        m_date, [](const DatePart& part) { return part.edit->text().size() > part.length; });
    if (tooLong == m_date.end())
        return true;
    GetPrompter().Tell("Please enter no more than " + std::to_string(tooLong->length) +
                       " characters.");
    tooLong->edit->setFocus();
    tooLong->edit->selectAll();
    return false;
}

void CPatientProfileDlg::OnOK() {
    PatientKey key;
    std::string month;
    std::string day;
    std::string year;
    if (!CheckDateLengths() || !TakeText(*m_name, key.name) || !TakeText(*m_id, key.id) ||
        !TakeText(*m_date[0].edit, month) || !TakeText(*m_date[1].edit, day) ||
        !TakeText(*m_date[2].edit, year))
        return;
    m_profile.key = std::move(key);
    m_profile.sex = m_male->isChecked() ? "Male" : m_female->isChecked() ? "Female" : "";
    if (!month.empty() && !day.empty() && !year.empty())
        m_profile.dob = month + '/' + day + '/' + year;
    EndDialog(IDOK);
}

}  // namespace vexo
