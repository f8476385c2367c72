/*
 * Stores patient profiles and reads dates of birth. Each operation on the table builds its own
 * CPatientRecords, which opens the table and its indexes, finds the record through the name index,
 * changes it there and closes the table to store the change. Failures are told close to where they
 * occur, and the callers pass on only a fault or false. Dates, typed or stored, all go through
 * ReadBirthDate, which differs between the two in how it widens short years and which years it
 * takes.
 */
#include "core/interact/patients.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <variant>

#include "core/interact/lookup.h"
#include "platform/ascii.h"
#include "platform/clock.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

// In the order of the columns given to Create. The count doubles as the size of a new record and
// the fewest fields that one read may have.
enum Field : std::size_t { kName, kId, kSex, kDob, kDrugs, kAllergies, kFieldCount };

constexpr std::string_view kNoKeyMessage =
    "A profile needs a name or an ID code: enter one of them, or both.";
constexpr int kMonthsPerYear = 12;
constexpr int kTwoDigitYears = 100;

bool Refuse(std::string_view message) {
    GetPrompter().Tell(message);
    return false;
}

ProfileStored Refuse(ProfileFault fault, std::string_view message) {
    GetPrompter().Tell(message);
    return {fault};
}

// Why the table has just turned a change down.
ProfileFault GetChangeFault() {
    // g_dbError tells of the latest failure, so this must be asked before the table is used again.
    return g_dbError == DbError::TooLong ? ProfileFault::TooLong : ProfileFault::Failed;
}

// For a change that the table has just turned down.
bool RefuseChange(std::string_view message) {
    return Refuse(g_dbError == DbError::TooLong ? "The name, ID code or list is too long to store."
                                                : message);
}

std::vector<DrugId> SplitIds(std::string_view list) {
    std::vector<DrugId> ids;
    // Empty parts are dropped, so "12,,7" gives 12 and 7, and an empty list gives no ids.
    for (const std::string_view id : Split(list, ',')) {
        if (!id.empty())
            ids.emplace_back(id);
    }
    return ids;
}

// The reverse of SplitIds, which holds only while no id is empty or contains a comma.
std::string JoinIds(const std::vector<DrugId>& ids) {
    std::string list;
    for (const DrugId& id : ids)
        list.append(list.empty() ? "" : ",").append(id);
    return list;
}

// Leaves the two list fields alone; ModifyPatient relies on this to keep the patient's lists.
void PutProfile(DbRecord& record, const Profile& profile) {
    record[kName] = profile.key.name;
    record[kId] = profile.key.id;
    record[kSex] = profile.sex;
    record[kDob] = profile.dob;
}

class CPatientTable : public CDbTable {
public:
    CPatientTable() {
        // A table that is there but does not open is somebody's data, and is left as it is.
        if (!Open("patients") && IsMissing()) {
            Create({"name", "id", "sex", "dob", "drugs_list", "allergies_list"});
        } else if (!IsOpen() || g_dbError != DbError::None) {
            // Closing makes IsOpen false, so CPatientRecords does not become ready and no
            // operation reaches the data.
            Close();
            Refuse("Database error: the patient profiles cannot be read");
        }
    }
};

// The open table with both its indexes, for one operation. A change is stored by Close.
class CPatientRecords {
public:
    // The table and index members are already constructed when this body runs, so it only has to
    // add what is missing.
    CPatientRecords() { m_ready = m_table.IsOpen() && CreateIndexes(); }

    [[nodiscard]] bool IsReady() const { return m_ready; }
    [[nodiscard]] CDbIndex& GetIndex(PatientOrder order) {
        return order == PatientOrder::ByName ? m_nameIndex : m_idIndex;
    }

    // Makes it the record that Modify and Delete change.
    std::optional<DbRecord> Read(const PatientKey& key) {
        // Find goes through the name index, the same one that Modify and Delete act on. Another
        // search in between would move it to a different record.
        DbRecord record;
        if (m_ready && Find(key, record) == DbResult::Found)
            return record;
        if (m_ready)
            TellDatabaseError();
        return std::nullopt;
    }

    // Nullopt when no patient has the key.
    std::optional<ProfileFault> FindTaken(const PatientKey& key) {
        // Reporting a fault here spares InsertPatient a readiness test of its own: it stops before
        // Insert.
        if (!m_ready)
            return ProfileFault::Failed;
        DbRecord record;
        const DbResult result = Find(key, record);
        if (result == DbResult::Found)
            return Refuse(ProfileFault::Duplicate, "Duplicate entries are not allowed").fault;
        if (result != DbResult::NotFound) {
            // Taken before the message, while g_dbError still belongs to the search. A key that is
            // too long can thus be reported as such, not just as a failure.
            const ProfileFault fault = GetChangeFault();
            RefuseChange("Database error");
            return fault;
        }
        return std::nullopt;
    }

    bool Insert(const DbRecord& record) {
        if (m_nameIndex.Insert(record) != DbResult::Ok)
            return RefuseChange("Database error: error adding record");
        return true;
    }
    bool Modify(const DbRecord& record) {
        if (m_nameIndex.Modify(record) != DbResult::Ok)
            return RefuseChange("Database error: error modifying record");
        return true;
    }
    bool Delete() {
        if (m_nameIndex.Delete() != DbResult::Ok)
            return Refuse("Database error: error deleting record");
        return true;
    }
    bool Close() { return m_table.Close(); }
    ProfileStored Store() {
        return Close() ? ProfileStored{} : ProfileStored{ProfileFault::Failed};
    }

private:
    DbResult Find(const PatientKey& key, DbRecord& record) {
        // Name and ID code are neighbouring fields, starting at kName, so LookUp can compare both
        // with the two-part key.
        return LookUp(m_nameIndex, {key.name, key.id}, kName, kFieldCount, record);
    }

    // Only a missing name index leads to the search for the general record, which is inserted with
    // six empty fields when the empty key is not found. A table whose index is made anew therefore
    // keeps the general record it has.
    bool CreateIndexes() {
        if (!m_nameIndex.IsOpen()) {
            DbRecord general;
            if (!m_nameIndex.Create({"name", "id"}) ||
                (Find({}, general) == DbResult::NotFound && !Insert(DbRecord(kFieldCount))))
                return false;
        }
        return m_idIndex.IsOpen() || m_idIndex.Create({"id"});
    }

    // Must be declared before the indexes, whose initializers refer to it; it is also destroyed
    // after them.
    CPatientTable m_table;
    CDbIndex m_nameIndex{m_table, "name"};
    CDbIndex m_idIndex{m_table, "id"};
    bool m_ready = false;
};

// Replaces one field of the record just read and writes all of it back, so the profile and the
// other list stay as they were. Success needs Close as well, since that is what stores the change.
bool SetList(const PatientKey& key, Field field, const std::vector<DrugId>& ids) {
    CPatientRecords records;
    std::optional<DbRecord> record = records.Read(key);
    if (!record)
        return false;
    (*record)[field] = JoinIds(ids);
    return records.Modify(*record) && records.Close();
}

struct BirthDate {
    int year;
    unsigned month;
    unsigned day;

    [[nodiscard]] bool IsAfter(const BirthDate& other) const {
        // Tuples compare from the left, so the year decides first, then the month, then the day.
        return std::tie(year, month, day) > std::tie(other.year, other.month, other.day);
    }
};

constexpr auto kMonthNames =
    std::to_array<std::string_view>({"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"});
constexpr std::array<std::string_view, 3> kPartNames = {"Month", "Day", "Year"};
constexpr int kOldestAge = 150;
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kShortYearDigits = 2;
constexpr int kFirstFourDigitYear = 1000;
constexpr int kFirstStoredTwoDigitYear = 10;
constexpr int kTwentiethCentury = 1900;
constexpr int kTwentyFirstCentury = 2000;

BirthDate GetToday() {
    const std::chrono::year_month_day today = GetClock().Today();
    return {int{today.year()}, unsigned{today.month()}, unsigned{today.day()}};
}

// Digits alone; a sign, a blank or a letter is no number here.
std::optional<unsigned> ReadDigits(std::string_view text) {
    // all_of is true for an empty text, hence the separate test.
    if (text.empty() || !std::ranges::all_of(text, IsDigit))
        return std::nullopt;
    return ParseNumber<std::uint16_t>(text);
}

// A year of one or two digits typed now is taken in the century that puts the birth on or before
// today.
BirthDate WidenTypedYear(BirthDate birth, const BirthDate& today) {
    // With today in May 2024 the century starts at 2000: a typed 30 becomes 2030, which is later
    // than today, and so 1930. A typed 24 stays 2024 for a birth in April but becomes 1924 for one
    // in June.
    birth.year += today.year - today.year % kTwoDigitYears;
    if (birth.IsAfter(today))
        birth.year -= kTwoDigitYears;
    return birth;
}

// A year of one or two digits on the disk comes from an older file, which meant 2000 to 2009 by the
// years below 10 (5 or 05) and 1910 to 1999 by the others. Years are now written in full, so no
// other file has them.
int WidenStoredYear(int year) {
    return year + (year < kFirstStoredTwoDigitYear ? kTwentyFirstCentury : kTwentiethCentury);
}

// Needs at least one empty and one filled part, which ReadBirthDate ensures; with none empty,
// `*empty` would have no value. Only the first empty part is reported: a day alone gives "Month is
// empty: fill it in, or clear Day as well."
BirthDateFault ReportEmpty(const std::array<std::string_view, 3>& parts) {
    std::string filled;
    std::optional<std::size_t> empty;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty() && !empty)
            empty = i;
        else if (!parts[i].empty())
            filled.append(filled.empty() ? "" : " and ").append(kPartNames[i]);
    }
    // The cast relies on DatePart, kPartNames and the parts all having the order month, day, year.
    return {static_cast<DatePart>(*empty), std::string(kPartNames[*empty]) +
                                               " is empty: fill it in, or clear " + filled +
                                               " as well."};
}

// The month must already be known to be from 1 to 12, as it indexes kMonthNames. Day 30 of month 2
// in 2023 gives "Day must be a number from 1 to 28 in February 2023."
BirthDateFault ReportDay(const BirthDate& birth, unsigned days) {
    std::string message = "Day must be a number from 1 to " + std::to_string(days) + " in " +
                          std::string(kMonthNames.at(birth.month - 1));
    // Only February's length depends on the year.
    if (birth.month == 2)
        message += ' ' + std::to_string(birth.year);
    return {DatePart::Day, message + '.'};
}

// Typed now, or stored on the disk by this program or an older one.
enum class Written { Typed, Stored };

// What three parts make: no date, a date, or what is wrong with them.
using BirthDateReading = std::variant<std::monostate, BirthDate, BirthDateFault>;

// Blanks around a part, which older files may hold, do not count. The parts make no date when all
// are empty, and none may be empty otherwise. A date typed now must be within the years that a
// patient's can be; one that is stored only a day of the calendar, on or before today.
BirthDateReading ReadBirthDate(std::array<std::string_view, 3> parts, Written written) {
    // The month and the year are settled before the day, because the number of days depends on
    // both. The first fault found is the one returned.
    for (std::string_view& part : parts)
        part = TrimBlanks(part);
    if (std::ranges::all_of(parts, &std::string_view::empty))
        return std::monostate{};
    if (std::ranges::any_of(parts, &std::string_view::empty))
        return ReportEmpty(parts);
    const auto& [monthText, dayText, yearText] = parts;
    const std::optional<unsigned> month = ReadDigits(monthText);
    if (!month || *month < 1 || *month > kMonthNames.size())
        return BirthDateFault{DatePart::Month, "Month must be a number from 1 to 12."};

    const BirthDate today = GetToday();
    const std::optional<unsigned> year = ReadDigits(yearText);
    const std::optional<unsigned> day = ReadDigits(dayText);
    // An unreadable day counts as 1 for now, so that a short year can be widened and a wrong year
    // reported first; the day is refused further down. The 0 for an unreadable year is never used
    // as a year, since `readable` is then false.
    BirthDate birth{static_cast<int>(year.value_or(0)), *month, day.value_or(1)};
    // The length of the text decides, not the value: "5" and "05" are short, "198" is refused, and
    // "0005" counts as four digits. That last one is not widened and fails the limits below, typed
    // or stored.
    const bool shortYear = yearText.size() <= kShortYearDigits;
    bool readable = year && (shortYear || yearText.size() == kYearDigits);
    if (readable && shortYear && written == Written::Typed)
        birth = WidenTypedYear(birth, today);
    else if (readable && shortYear)
        birth.year = WidenStoredYear(birth.year);
    else if (readable && written == Written::Stored)
        readable = birth.year >= kFirstFourDigitYear;
    // In 2024 this is 1874. The limit binds typed years only, so a stored 1850 still passes.
    const int oldest = today.year - kOldestAge;
    if (!readable ||
        (written == Written::Typed && (birth.year < oldest || birth.year > today.year)))
        return BirthDateFault{DatePart::Year,
                              "Year must be from " + std::to_string(oldest) + " to " +
                                  std::to_string(today.year) +
                                  ", written with four digits, or with one or two."};

    // The calendar supplies leap years: February has 29 days in 2024 and 28 in 2023. The month and
    // year are valid by now, so the result is a real day.
    const unsigned days{std::chrono::year_month_day_last(std::chrono::year(birth.year) /
                                                         std::chrono::month(birth.month) /
                                                         std::chrono::last)
                            .day()};
    if (!day || *day < 1 || *day > days)
        return ReportDay(birth, days);
    // Reached by a four-digit year equal to this one with a later month or day, or by a stored
    // year. A short typed year has already been moved back a century if it was later than today.
    if (birth.IsAfter(today))
        return BirthDateFault{DatePart::Year, "The date of birth is later than today."};
    return birth;
}

std::optional<BirthDate> ReadStoredBirthDate(std::string_view dob) {
    const std::vector<std::string_view> parts = Split(dob, '/');
    // This also covers an empty date, so a patient without one gets no age.
    if (parts.size() != 3)
        return std::nullopt;
    const BirthDateReading date = ReadBirthDate({parts[0], parts[1], parts[2]}, Written::Stored);
    if (const auto* birth = std::get_if<BirthDate>(&date))
        return *birth;
    // Blank parts and faults end alike here: a stored date is not corrected, so the reason is
    // dropped.
    return std::nullopt;
}

std::string JoinBirthDate(std::string_view month, std::string_view day, std::string_view year) {
    return std::string(month).append("/").append(day).append("/").append(year);
}

}  // namespace

std::vector<PatientKey> ListPatients(PatientOrder order) {
    std::vector<PatientKey> keys;
    CPatientRecords records;
    if (!records.IsReady())
        return keys;
    CDbIndex& index = records.GetIndex(order);
    bool complete = true;
    DbResult moved = index.First();
    for (; moved == DbResult::Ok; moved = index.Next()) {
        DbRecord record;
        // A bad record is only noted and the walk goes on, so one of them does not hide the
        // patients after it. The user is told once, after the loop.
        if (index.Read(record) != DbResult::Ok || record.size() < kFieldCount)
            complete = false;
        else if (PatientKey key{record[kName], record[kId]}; !key.IsGeneral())
            keys.push_back(std::move(key));
    }
    if (!complete || moved == DbResult::Error)
        TellDatabaseError();
    return keys;
}

std::optional<Patient> GetPatient(const PatientKey& key) {
    // The temporary closes the table at the end of this statement; the record is returned by value
    // and outlives it.
    const std::optional<DbRecord> record = CPatientRecords().Read(key);
    if (!record)
        return std::nullopt;
    const DbRecord& fields = *record;
    return Patient{{{fields[kName], fields[kId]}, fields[kSex], fields[kDob]},
                   SplitIds(fields[kDrugs]),
                   SplitIds(fields[kAllergies])};
}

ProfileStored InsertPatient(const Profile& profile) {
    // Without this test the empty key of the general record could be given to a patient.
    if (profile.key.IsGeneral())
        return Refuse(ProfileFault::NoKey, kNoKeyMessage);
    // A new patient starts with both lists empty, as PutProfile fills only the other four fields.
    DbRecord record(kFieldCount);
    PutProfile(record, profile);
    CPatientRecords records;
    if (const std::optional<ProfileFault> taken = records.FindTaken(profile.key))
        return {taken};
    // The fault is fetched straight after the failed Insert, while g_dbError still describes it.
    return records.Insert(record) ? records.Store() : ProfileStored{GetChangeFault()};
}

ProfileStored ModifyPatient(const PatientKey& key, const Profile& profile) {
    if (profile.key.IsGeneral())
        return Refuse(ProfileFault::NoKey, kNoKeyMessage);
    CPatientRecords records;
    // When only the case changes, as from "ann" to "Ann", FindTaken would find the patient's own
    // record and call it a duplicate, so the search is left out.
    const bool sameKey =
        EqualsNoCase(key.name, profile.key.name) && EqualsNoCase(key.id, profile.key.id);
    if (const std::optional<ProfileFault> taken =
            sameKey ? std::nullopt : records.FindTaken(profile.key))
        return {taken};
    // Must follow FindTaken, which moves the name index; Modify changes the record that this Read
    // found.
    std::optional<DbRecord> record = records.Read(key);
    if (!record)
        return {ProfileFault::Failed};
    PutProfile(*record, profile);
    return records.Modify(*record) ? records.Store() : ProfileStored{GetChangeFault()};
}

bool DeletePatient(const PatientKey& key) {
    CPatientRecords records;
    // Read is needed for its effect on the index: it selects the record that Delete removes. A
    // failure at any step skips those after it.
    return records.Read(key) && records.Delete() && records.Close();
}

bool SetDrugs(const PatientKey& key, const std::vector<DrugId>& drugs) {
    return SetList(key, kDrugs, drugs);
}

bool SetAllergies(const PatientKey& key, const std::vector<DrugId>& allergies) {
    return SetList(key, kAllergies, allergies);
}

std::optional<BirthDateFault> CheckBirthDate(std::string_view month, std::string_view day,
                                             std::string_view year) {
    BirthDateReading date = ReadBirthDate({month, day, year}, Written::Typed);
    if (auto* fault = std::get_if<BirthDateFault>(&date))
        return std::move(*fault);
    return std::nullopt;
}

std::string MakeBirthDate(std::string_view month, std::string_view day, std::string_view year) {
    const BirthDateReading date = ReadBirthDate({month, day, year}, Written::Typed);
    if (std::holds_alternative<std::monostate>(date))
        return "";
    // Only the year is rewritten: "05", "7" and "30" typed in May 2024 give "05/7/1930".
    if (const auto* birth = std::get_if<BirthDate>(&date))
        return JoinBirthDate(TrimBlanks(month), TrimBlanks(day), std::to_string(birth->year));
    // Parts with a fault keep even their blanks.
    return JoinBirthDate(month, day, year);
}

std::string GetFullBirthDate(std::string_view dob) {
    const std::optional<BirthDate> birth = ReadStoredBirthDate(dob);
    if (!birth)
        return std::string(dob);
    // The date has been read, so there are exactly three parts. "3/4/47" becomes "3/4/1947", and
    // "3/4/5" becomes "3/4/2005".
    const std::vector<std::string_view> parts = Split(dob, '/');
    return JoinBirthDate(TrimBlanks(parts[0]), TrimBlanks(parts[1]), std::to_string(birth->year));
}

std::optional<std::string> GetAgeText(std::string_view dob) {
    const std::optional<BirthDate> birth = ReadStoredBirthDate(dob);
    if (!birth)
        return std::nullopt;
    const BirthDate today = GetToday();
    // A month counts only once its day is reached. For a birth on 15 June 1976 and today 10 May
    // 2024, 48 * 12 + 5 - 6 - 1 is 574, which gives 47 years 10 months. The sum cannot be
    // negative, because ReadStoredBirthDate refuses births later than today.
    const int months = (today.year - birth->year) * kMonthsPerYear + static_cast<int>(today.month) -
                       static_cast<int>(birth->month) - (birth->day > today.day ? 1 : 0);
    return std::to_string(months / kMonthsPerYear) + " years " +
           std::to_string(months % kMonthsPerYear) + " months";
}

}  // namespace vexo
