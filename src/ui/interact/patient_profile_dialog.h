#pragma once

#include <array>
#include <functional>

#include <QLineEdit>
#include <QRadioButton>

#include "core/interact/date_typing.h"
#include "core/interact/patients.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

// The date of birth is typed as people write it (CDateTyping): its edits pass their keys and their
// changes to the typing, and show where it has come to.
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

    // Stores the profile that OK takes. One that it refuses has been told; the dialog stays open
    // with what was typed, the field at fault focused, for a correction or another try.
    using Store = std::function<ProfileStored(const Profile&)>;

    // Without `store`, OK takes the profile for the caller.
    CPatientProfileDlg(Profile profile, QWidget* parent, Store store = {});

    // After OK: the date of birth is empty, has an age, or is the one stored, left as it was.
    [[nodiscard]] const Profile& GetProfile() const { return m_profile; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Place = CDateTyping::Place;

    void OnOK() override;
    void ShowProfile();
    // The place in the date that a control of the dialog stands for.
    [[nodiscard]] Place PlaceOf(const QObject* control) const;
    void OnDateEdited(Place part, const QString& text);
    // Shows what the typing has come to: the text of each part, and where the keyboard went.
    void FollowTyping();
    [[nodiscard]] bool CheckDateLengths();
    [[nodiscard]] bool CheckDate(const std::string& month, const std::string& day,
                                 const std::string& year);
    // Focuses the field to correct for a profile that could not be stored.
    void ShowFault(ProfileFault fault, const PatientKey& key);

    Profile m_profile;
    Store m_store;
    QLineEdit* m_name;
    QLineEdit* m_id;
    QRadioButton* m_male;
    QRadioButton* m_female;
    // Month, day and year.
    std::array<QLineEdit*, CDateTyping::kParts> m_date;
    QPushButton* m_ok;
    CDateTyping m_typing;
    // The date of birth as shown at the start, and as it is stored if left so.
    std::array<std::string, CDateTyping::kParts> m_shownDate;
    std::string m_keptDob;
};

}  // namespace vexo
