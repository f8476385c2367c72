// The input is a script, the five interaction tables and the table of patients.
#include "core/interact/patient_lists.h"
#include "core/interact/printout.h"
#include "fuzz/fuzz_target.h"
#include "mkdata/interaction_tables.h"

namespace vexo::fuzz {
namespace {

constexpr auto kFiles = std::to_array<std::string_view>(
    {"DRUGNAM2.DB", "DRUGNAM2.IDX", "DCLASS.DB", "DCLASS.IDX", "IC.DB", "IC.IDX", "INTERACT.DB",
     "INTERACT.IDX", "DRUGDRUG.DB", "DRUGDRUG.IDX", "PATIENTS.DB", "PATIENTS.IDX"});

PatientKey ChoosePatient(CScript& script) {
    std::vector<PatientKey> keys = ListPatients(script.ChooseUpTo(PatientOrder::ByName));
    // The default key stands for no stored patient. It also keeps the list from being empty, so
    // that there is something to choose: two patients give three keys, the last being the default
    // one.
    keys.emplace_back();
    return keys[script.Choose(keys.size())];
}

Profile MakeProfile(CScript& script) {
    // One choice makes the whole profile, so a script soon repeats a key and meets patients that
    // exist already. The names grow from "Wren" for 0 to 144 characters for 7, which tries the
    // width of the field.
    const int number = script.Choose(8);
    return {{"Wren" + std::string(number * 20, 'n'), std::to_string(number)}, "Male", "2/3/51"};
}

void Check(CInteractionDatabase& database, const CPatientLists& lists, CScript& script) {
    // Values in braces are evaluated from left to right, so the script gives its choices in a
    // fixed order here.
    const CheckResult result =
        lists.Check({script.ChooseUpTo(Significance::Low), script.Choose(2) == 0});
    // Without a loaded patient there may be no profile, and the printout is then composed for an
    // empty one.
    const Profile profile = lists.GetProfile().value_or(Profile{});
    Use(GetAgeText(profile.dob), ComposePrintout(database, profile.key, result));
    for (const Finding& finding : result.rows) {
        for (const Drug& drug : finding.drugs)
            Use(database.GetDrugNames().FindMonograph(drug.id));
    }
}

void Fuzz(std::string_view input) {
    CScript script(UnpackFiles(input, kFiles));
    // The tables have to be unpacked before the database is constructed, and the lists work on
    // that database.
    CInteractionDatabase database;
    CPatientLists lists(database);
    const int rows = database.GetDrugNames().GetRowCount();
    const auto list = [&] { return script.ChooseUpTo(DrugList::Allergies); };

    // The default key is loaded first, so the actions have lists to work on even if the script
    // never loads a patient.
    lists.Load({});
    script.Play([&] { Check(database, lists, script); }, [&] { lists.Load(ChoosePatient(script)); },
                [&] {
                    // The row may be unreadable in a damaged table, in which case nothing is
                    // added.
                    if (const auto drug = database.GetDrugNames().GetRow(script.Choose(rows)))
                        lists.Add(list(), *drug);
                },
                [&] {
                    // The list is chosen first because its size bounds the next choice.
                    const DrugList from = list();
                    lists.Remove(from, script.Choose(lists.Get(from).size()));
                },
                [&] { Use(InsertPatient(MakeProfile(script))); },
                [&] {
                    // The key is taken in a statement of its own. As arguments of one call, the
                    // two choices could be made in either order, and the same script would do
                    // different things under different compilers.
                    const PatientKey key = ChoosePatient(script);
                    Use(ModifyPatient(key, MakeProfile(script)));
                },
                [&] { Use(DeletePatient(ChoosePatient(script))); });
}

Inputs Seeds() {
    // Drugs name their classes by number, and interactions pair classes. Alphol (1 and 320) and
    // Betol (1 and 2) meet the pair 1 and 2, while Betol and Gammol (545) meet 2 and 545, so both
    // a high and a low interaction are within reach.
    mkdata::WriteInteractionTables(".", {.drugs = {{1, "Alphol", {1, 320}, {"Alfa"}, 5},
                                                   {2, "Betol", {1, 2}},
                                                   {3, "Gammol", {545}}},
                                         .classes = {{1, {"Ones", "No salt.", "Raises urea."}},
                                                     {2, {"Twos"}},
                                                     {320, {"Kin"}},
                                                     {545, {"Kith"}}},
                                         .interactions = {{1, 2, "high", "Avoid.", "Bleeding."},
                                                          {2, 545, "low", "Watch.", "Rash."}}});
    const Profile profile{{"Quill", "7"}, "Female", "12/31/1950"};
    // The patient is inserted before drugs are set under the same key. The empty key has lists of
    // its own, and its allergy 000009 matches none of the three drugs above.
    Require(InsertPatient(profile) && SetDrugs({}, {"000001", "000002", "000003"}) &&
                SetAllergies({}, {"000001", "000009"}) && SetDrugs(profile.key, {"000002"}),
            "the seed is stored");

    Inputs seeds;
    // The growing size serves as the number of the script, so the six seeds get the numbers 0 to
    // 5.
    while (seeds.size() < 6)
        seeds.push_back(PackFiles(CScript::Make(seeds.size(), 16), kFiles));
    return seeds;
}

}  // namespace

const FuzzTarget kInteractionsTarget{"interactions", Fuzz, Seeds};

}  // namespace vexo::fuzz
