#pragma once

#include <array>

#include <QLineEdit>
#include <QRadioButton>

#include "core/interact/patients.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

// The date of birth is typed as people write it: the focus moves on by itself once a part is full,
// and a Tab or a separator typed out of habit just after that is not taken twice. A separator moves
// on as well, so "03/14/1951" can be typed or pasted into the month alone. Backspace with nothing
// left to delete goes back to the end of the part before, as over the separator between them.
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

    // After OK: the date of birth is empty or has an age.
    [[nodiscard]] const Profile& GetProfile() const { return m_profile; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DateEdit {
        QLineEdit* edit;
        int length;
    };

    void OnOK() override;
    void ShowProfile();
    // Takes Backspace where it has to go back to the part before.
    bool StepBack(QObject* watched, const QKeyEvent& key);
    void OnDateEdited(std::size_t part, const QString& text);
    // Text with separators fills this part and those after it.
    void SpreadDate(std::size_t part, const QString& text);
    void MoveOnWhenFull(std::size_t part);
    [[nodiscard]] bool CheckDateLengths();
    [[nodiscard]] bool CheckDate(const std::string& month, const std::string& day,
                                 const std::string& year);

    Profile m_profile;
    QLineEdit* m_name;
    QLineEdit* m_id;
    QRadioButton* m_male;
    QRadioButton* m_female;
    // Month, day and year.
    std::array<DateEdit, 3> m_date;
    QPushButton* m_ok;
    // Where the focus has just moved on to by itself, until the next key there.
    QWidget* m_movedTo = nullptr;
};

}  // namespace vexo
