/*
 * Keeps both lists in memory, sorted by name, and writes the whole list back after each change.
 * Load sets the profile whose key Save stores under; without a profile, Save only tells the user.
 * Check works on the lists in memory, whether they were stored or not.
 */
#include "core/interact/patient_lists.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr std::string_view kBrandOf = "brand of ";

void InsertSorted(std::vector<Drug>& drugs, Drug drug) {
    // The id settles the order of drugs whose names differ at most in case.
    const auto place = std::ranges::upper_bound(drugs, drug, [](const Drug& a, const Drug& b) {
        const int order = CompareNoCase(a.name, b.name);
        return order != 0 ? order < 0 : a.id < b.id;
    });
    drugs.insert(place, std::move(drug));
}

}  // namespace

void CPatientLists::Load(const PatientKey& key) {
    // Cleared before the read, so that a failed one leaves no earlier patient's key for Save to
    // write to.
    m_profile.reset();
    m_lists = {};
    if (const std::optional<Patient> patient = GetPatient(key)) {
        m_profile = patient->profile;
        Fill(DrugList::Drugs, patient->drugs);
        Fill(DrugList::Allergies, patient->allergies);
    }
}

const std::vector<Drug>& CPatientLists::Get(DrugList list) const {
    return m_lists[static_cast<std::size_t>(list)];
}

bool CPatientLists::Add(DrugList list, Drug drug) {
    // "Abc brand of xyz" becomes "xyz": the match is at 4, and 4 + 9 characters go. This precedes
    // the search so that the message shows the name as listed.
    if (const std::size_t at = drug.name.find(kBrandOf); at != std::string::npos)
        drug.name.erase(0, at + kBrandOf.size());
    if (std::ranges::count(Get(list), drug.id, &Drug::id) != 0) {
        GetPrompter().Tell("The drug \"" + drug.name + "\" is already in the list.");
        return false;
    }
    InsertSorted(Edit(list), std::move(drug));
    Save(list);
    return true;
}

void CPatientLists::Remove(DrugList list, std::size_t index) {
    if (index >= Get(list).size())
        return;
    Edit(list).erase(Get(list).begin() + index);
    Save(list);
}

void CPatientLists::RemoveAll(DrugList list) {
    Edit(list).clear();
    Save(list);
}

CheckResult CPatientLists::Check(const CheckOptions& options) const {
    CheckResult result = CheckInteractions(m_database, GetIds(DrugList::Drugs),
                                           GetIds(DrugList::Allergies), options);
    if (!m_profile)
        result.warnings.emplace_back("The stored drugs and allergies could not be read.");
    return result;
}

std::vector<Drug>& CPatientLists::Edit(DrugList list) {
    return m_lists[static_cast<std::size_t>(list)];
}

std::vector<DrugId> CPatientLists::GetIds(DrugList list) const {
    std::vector<DrugId> ids;
    std::ranges::transform(Get(list), back_inserter(ids), &Drug::id);
    return ids;
}

void CPatientLists::Fill(DrugList list, const std::vector<DrugId>& ids) {
    for (const DrugId& id : ids) {
        const std::optional<std::string> name = m_database.GetDrugNames().GetDrugName(id);
        // An unknown id must stay in the list, since the next Save writes back only the ids found
        // there and would otherwise drop it from the record.
        InsertSorted(Edit(list), name ? Drug{id, *name} : MakeUnknownDrug(id));
    }
}

void CPatientLists::Save(DrugList list) const {
    const auto store = list == DrugList::Drugs ? SetDrugs : SetAllergies;
    if (!m_profile || !store(m_profile->key, GetIds(list)))
        GetPrompter().Tell("This change is checked, but it could not be stored.");
}

}  // namespace vexo
