#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/interact/checker.h"
#include "core/interact/patients.h"

namespace vexo {

enum class DrugList { Drugs, Allergies };

// The two lists in use, and whose they are. Every change is stored at once, and only ever into the
// record that the lists came from. One that cannot be stored is told and holds until the next Load,
// so that drugs can be checked even when nothing can be written.
class CPatientLists {
public:
    // The database must outlive the lists.
    explicit CPatientLists(CInteractionDatabase& database) : m_database(database) {}

    // When the record cannot be read the lists are empty, and nothing is stored into it.
    void Load(const PatientKey& key);
    // Nullopt when the record could not be read.
    [[nodiscard]] const std::optional<Profile>& GetProfile() const { return m_profile; }

    // Sorted by name. An id that the drug table does not know is in the list like any other.
    [[nodiscard]] const std::vector<Drug>& Get(DrugList list) const;

    // A brand is added under its generic name. False, after a message, when the drug is there.
    bool Add(DrugList list, Drug drug);
    void Remove(DrugList list, std::size_t index);
    void RemoveAll(DrugList list);

    [[nodiscard]] CheckResult Check(const CheckOptions& options) const;

private:
    [[nodiscard]] std::vector<Drug>& Edit(DrugList list);
    [[nodiscard]] std::vector<DrugId> GetIds(DrugList list) const;
    void Fill(DrugList list, const std::vector<DrugId>& ids);
    void Save(DrugList list) const;

    CInteractionDatabase& m_database;
    std::optional<Profile> m_profile;
    std::array<std::vector<Drug>, 2> m_lists;
};

}  // namespace vexo
