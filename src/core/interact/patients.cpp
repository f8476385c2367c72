#include "core/interact/patients.h"

#include <tuple>

#include "core/interact/lookup.h"
#include "platform/ascii.h"
#include "platform/clock.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

enum Field : std::size_t { kName, kId, kSex, kDob, kDrugs, kAllergies, kFieldCount };

constexpr int kMonthsPerYear = 12;
constexpr int kTwoDigitYears = 100;

bool Refuse(std::string_view message) {
    GetPrompter().Tell(message);
    return false;
}

// For a change that the table has just turned down.
bool RefuseChange(std::string_view message) {
    return Refuse(g_dbError == DbError::TooLong ? "The name, ID code or list is too long to store."
                                                : message);
}

std::vector<DrugId> SplitIds(std::string_view list) {
    std::vector<DrugId> ids;
    for (const std::string_view id : Split(list, ',')) {
        if (!id.empty())
            ids.emplace_back(id);
    }
    return ids;
}

std::string JoinIds(const std::vector<DrugId>& ids) {
    std::string list;
    for (const DrugId& id : ids)
        list.append(list.empty() ? "" : ",").append(id);
    return list;
}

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
            Close();
            Refuse("Database error: the patient profiles cannot be read");
        }
    }
};

// The open table with both its indexes, for one operation. A change is stored by Close.
class CPatientRecords {
public:
    CPatientRecords() { m_ready = m_table.IsOpen() && CreateIndexes(); }

    [[nodiscard]] bool IsReady() const { return m_ready; }
    [[nodiscard]] CDbIndex& GetIndex(PatientOrder order) {
        return order == PatientOrder::ByName ? m_nameIndex : m_idIndex;
    }

    // Makes it the record that Modify and Delete change.
    std::optional<DbRecord> Read(const PatientKey& key) {
        DbRecord record;
        if (m_ready && Find(key, record) == DbResult::Found)
            return record;
        if (m_ready)
            TellDatabaseError();
        return std::nullopt;
    }

    bool IsFree(const PatientKey& key) {
        if (!m_ready)
            return false;
        DbRecord record;
        const DbResult result = Find(key, record);
        if (result == DbResult::Found)
            return Refuse("Duplicate entries are not allowed");
        if (result != DbResult::NotFound)
            return RefuseChange("Database error");
        return true;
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

private:
    DbResult Find(const PatientKey& key, DbRecord& record) {
        return LookUp(m_nameIndex, {key.name, key.id}, kName, kFieldCount, record);
    }

    bool CreateIndexes() {
        if (!m_nameIndex.IsOpen()) {
            DbRecord general;
            if (!m_nameIndex.Create({"name", "id"}) ||
                (Find({}, general) == DbResult::NotFound && !Insert(DbRecord(kFieldCount))))
                return false;
        }
        return m_idIndex.IsOpen() || m_idIndex.Create({"id"});
    }

    CPatientTable m_table;
    CDbIndex m_nameIndex{m_table, "name"};
    CDbIndex m_idIndex{m_table, "id"};
    bool m_ready = false;
};

bool SetList(const PatientKey& key, Field field, const std::vector<DrugId>& ids) {
    CPatientRecords records;
    std::optional<DbRecord> record = records.Read(key);
    if (!record)
        return false;
    (*record)[field] = JoinIds(ids);
    return records.Modify(*record) && records.Close();
}

// A birth date as typed: month, day and a year of any number of digits.
struct BirthDate {
    int year;
    unsigned month;
    unsigned day;

    [[nodiscard]] bool IsAfter(const BirthDate& other) const {
        return std::tie(year, month, day) > std::tie(other.year, other.month, other.day);
    }
};

// A year of one or two digits is taken in the century that puts the birth on or before today.
BirthDate WidenYear(BirthDate birth, const BirthDate& today) {
    if (birth.year >= kTwoDigitYears)
        return birth;
    birth.year += today.year - today.year % kTwoDigitYears;
    if (birth.IsAfter(today))
        birth.year -= kTwoDigitYears;
    return birth;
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
    const std::optional<DbRecord> record = CPatientRecords().Read(key);
    if (!record)
        return std::nullopt;
    const DbRecord& fields = *record;
    return Patient{{{fields[kName], fields[kId]}, fields[kSex], fields[kDob]},
                   SplitIds(fields[kDrugs]),
                   SplitIds(fields[kAllergies])};
}

bool InsertPatient(const Profile& profile) {
    DbRecord record(kFieldCount);
    PutProfile(record, profile);
    CPatientRecords records;
    return records.IsFree(profile.key) && records.Insert(record) && records.Close();
}

bool ModifyPatient(const PatientKey& key, const Profile& profile) {
    CPatientRecords records;
    const bool sameKey =
        EqualsNoCase(key.name, profile.key.name) && EqualsNoCase(key.id, profile.key.id);
    if (!sameKey && !records.IsFree(profile.key))
        return false;
    std::optional<DbRecord> record = records.Read(key);
    if (!record)
        return false;
    PutProfile(*record, profile);
    return records.Modify(*record) && records.Close();
}

bool DeletePatient(const PatientKey& key) {
    CPatientRecords records;
    return records.Read(key) && records.Delete() && records.Close();
}

bool SetDrugs(const PatientKey& key, const std::vector<DrugId>& drugs) {
    return SetList(key, kDrugs, drugs);
}

bool SetAllergies(const PatientKey& key, const std::vector<DrugId>& allergies) {
    return SetList(key, kAllergies, allergies);
}

std::optional<std::string> GetAgeText(std::string_view dob) {
    const std::vector<std::string_view> parts = Split(dob, '/');
    if (parts.size() != 3)
        return std::nullopt;
    const auto month = ParseNumber<std::uint16_t>(parts[0]);
    const auto day = ParseNumber<std::uint16_t>(parts[1]);
    const auto year = ParseNumber<std::uint16_t>(parts[2]);
    if (!month || !day || !year)
        return std::nullopt;

    const std::chrono::year_month_day date = GetClock().Today();
    const BirthDate today{int{date.year()}, unsigned{date.month()}, unsigned{date.day()}};
    const BirthDate birth = WidenYear({*year, *month, *day}, today);
    // A date still to come is a typing error, and has no age.
    if (birth.IsAfter(today))
        return std::nullopt;
    const int months = (today.year - birth.year) * kMonthsPerYear + static_cast<int>(today.month) -
                       static_cast<int>(birth.month) - (birth.day > today.day ? 1 : 0);
    return std::to_string(months / kMonthsPerYear) + " years " +
           std::to_string(months % kMonthsPerYear) + " months";
}

}  // namespace vexo
