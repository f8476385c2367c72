// The patients' profiles and lists, in the table "patients" of the current directory:
//
//   name | id | sex | dob | drugs_list | allergies_list      (lists: drug ids joined by commas)
//
// Each operation opens the table, creating it if it has no data file, and closes it again. One that
// fails has told the user why and changed nothing; one that succeeds is on the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/interact/drug_names.h"

namespace vexo {

// No two patients have the same key, whatever its case. The empty key belongs to the general
// record, which holds the lists that are in use while no patient is.
struct PatientKey {
    bool operator==(const PatientKey&) const = default;
    [[nodiscard]] bool IsGeneral() const { return name.empty() && id.empty(); }

    std::string name;
    std::string id;
};

struct Profile {
    bool operator==(const Profile&) const = default;

    PatientKey key;
    std::string sex{};  // "Male", "Female" or empty
    std::string dob{};  // "month/day/year", or empty
};

struct Patient {
    bool operator==(const Patient&) const = default;

    Profile profile;
    std::vector<DrugId> drugs{};
    std::vector<DrugId> allergies{};
};

enum class PatientOrder { ById, ByName };

// Without the general record. When some cannot be read, the user is told and gets the others.
[[nodiscard]] std::vector<PatientKey> ListPatients(PatientOrder order);

[[nodiscard]] std::optional<Patient> GetPatient(const PatientKey& key);

// What kept a profile from being stored; the user has been told.
enum class ProfileFault {
    NoKey,      // neither a name nor an ID code, which is the general record's key
    Duplicate,  // another patient's name and ID code
    TooLong,    // the name or the ID code
    Failed,     // the table could not be read or written
};

// Whether a profile was stored, and if not, why.
struct ProfileStored {
    [[nodiscard]] explicit operator bool() const { return !fault; }

    std::optional<ProfileFault> fault{};
};

[[nodiscard]] ProfileStored InsertPatient(const Profile& profile);
// The patient's lists stay.
[[nodiscard]] ProfileStored ModifyPatient(const PatientKey& key, const Profile& profile);
[[nodiscard]] bool DeletePatient(const PatientKey& key);

[[nodiscard]] bool SetDrugs(const PatientKey& key, const std::vector<DrugId>& drugs);
[[nodiscard]] bool SetAllergies(const PatientKey& key, const std::vector<DrugId>& allergies);

enum class DatePart { Month, Day, Year };

// What keeps a date of birth from having an age, and the part to correct.
struct BirthDateFault {
    bool operator==(const BirthDateFault&) const = default;

    DatePart part;
    std::string message;
};

// A date of birth typed now is taken when it is a day of the calendar (29 February in leap years
// only), on or before today, in a year from 150 years before this one. The year has four digits,
// or one or two for a year of the last hundred.
//
// Nullopt when the three parts, as typed, make such a date, or are all empty (no date).
[[nodiscard]] std::optional<BirthDateFault> CheckBirthDate(std::string_view month,
                                                           std::string_view day,
                                                           std::string_view year);

// The date of birth to store for parts that CheckBirthDate takes, empty for none: the month and the
// day as typed, the year in full. A year typed with two digits would otherwise be read in another
// century once the date comes round in this one, and the age of an old patient would become that of
// a child. Parts that make no date are joined as they stand.
[[nodiscard]] std::string MakeBirthDate(std::string_view month, std::string_view day,
                                        std::string_view year);

// A stored date of birth is read as the file that holds it means it: a year of one or two digits is
// one of 2000 to 2009 when below 10 (5 or 05), else one of 1910 to 1999, as older files wrote them.
// It has an age when it is a day of the calendar on or before today, however long ago; the limits
// of what may be typed do not take it away.

// The stored date with its year in full and no blanks around its parts, when it has an age;
// otherwise as it stands.
[[nodiscard]] std::string GetFullBirthDate(std::string_view dob);

// Today's age, as "47 years 11 months"; nullopt for a stored date that has none.
[[nodiscard]] std::optional<std::string> GetAgeText(std::string_view dob);

}  // namespace vexo
