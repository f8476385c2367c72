#pragma once

#include <array>

#include <QLineEdit>
#include <QRadioButton>

#include "core/interact/patients.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

class CPatientProfileDlg : public CDialog {
public:
    enum : int {
        kMonthEdit = 1012,
        kDayEdit = 1013,
        kYearEdit = 1014,
        kNameEdit = 1019,
        kIdEdit = 1020,
        kMaleRadio = 1050,
        kFemaleRadio = 1051,
    };

    CPatientProfileDlg(Profile profile, QWidget* parent);

    // After OK. A date of birth that lacks a part is still the one that the dialog started with.
    [[nodiscard]] const Profile& GetProfile() const { return m_profile; }

private:
    struct DatePart {
        QLineEdit* edit;
        int length;
    };

    void OnOK() override;
    void ShowProfile();
    void MoveOnWhenFull(const DatePart& part, QWidget* next);
    [[nodiscard]] bool CheckDateLengths();

    Profile m_profile;
    QLineEdit* m_name;
    QLineEdit* m_id;
    QRadioButton* m_male;
    QRadioButton* m_female;
    // Month, day and year.
    std::array<DatePart, 3> m_date;
};

}  // namespace vexo
