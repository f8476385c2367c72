/*
 * Compares the class codes of the drugs with each other and with those of the allergies, and turns
 * each match into a row of text with the data behind it. Run loads both lists first, because the
 * finders work on the loaded copies and not on the ids. Lookups that fail along the way only set
 * flags, which Run reads after the last section, so that the user gets one message. A CChecker
 * serves a single check: its interaction blocks, flags and result build up, and the result is
 * moved out at the end.
 */
#include "core/interact/checker.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/base/errors.h"
#include "core/interact/lookup.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

using Findings = std::vector<Finding>;

constexpr std::string_view kIndent = "   ";
constexpr std::string_view kWideIndent = "    ";
constexpr std::size_t kTailTabs = 10;

struct CheckedDrug {
    Drug drug;
    bool known = false;
    std::vector<ClassCode> classes;
};

// A word that is not known counts as high, so that no filter hides its interaction.
Significance ParseSignificance(std::string_view word) {
    // One letter is enough for moderate and low, but "very-low" starts with neither and needs its
    // own test. An empty word falls through to high.
    if (StartsWithNoCase(word, "m"))
        return Significance::Moderate;
    if (StartsWithNoCase(word, "l") || EqualsNoCase(word, "very-low"))
        return Significance::Low;
    return Significance::High;
}

// The digits of a key such as "ic320" or "nut0012".
std::uint32_t GetKeyNumber(std::string_view key) {
    // Runs from the first digit to the end, so "nut0012" gives 12. A key whose digits do not parse
    // gives 0.
    const std::string_view digits(std::ranges::find_if(key, IsDigit), key.end());
    const std::uint32_t number = ParseNumber<std::uint32_t>(digits).value_or(0);
    // GetItemData joins this number to the kind with a bitwise or. IK_DIET is the lowest kind bit,
    // so a number that reached it would change the kind; such a number becomes 0.
    return number < IK_DIET ? number : 0;
}

// Holds in either order: ic320 with ic545 and ic545 with ic320 both match, while ic320 with ic722
// does not.
bool CrossReact(const ClassCode& a, const ClassCode& b) {
    const auto oneWay = [](const ClassCode& first, const ClassCode& second) {
        return (first == "ic320" || first == "ic722") && second == "ic545";
    };
    return oneWay(a, b) || oneWay(b, a);
}

// Puts the codes behind ten TABs, out of the visible part of the row. Without a tail there are no
// TABs at all.
std::string MakeRow(std::string_view indent, const std::string& line,
                    const std::string& tail = {}) {
    std::string row = std::string(indent) + line;
    return tail.empty() ? row : row.append(kTailTabs, '\t').append(tail);
}

// One check.
class CChecker {
public:
    CChecker(CInteractionDatabase& database, const CheckOptions& options)
        : m_database(database), m_options(options) {}

    CheckResult Run(std::span<const DrugId> drugs, std::span<const DrugId> allergies);

private:
    std::vector<CheckedDrug> Fetch(std::span<const DrugId> ids);
    template <typename Value>
    std::vector<Value> Take(Reading<Value> reading);
    const std::string& GetName(const CheckedDrug& drug);
    const std::string& GetClassName(const ClassCode& code);

    void AddSection(const std::string& title, Findings findings);
    Findings FindAllergies();
    Findings FindCrossSensitivities();
    Findings FindAdditiveEffects();
    Findings FindDrugDrug();
    Findings FindNotes(FindingKind kind, std::string ClassPair::*reference);

    Finding MakeDrugLine(FindingKind kind, const std::string& key, const CheckedDrug& drug);
    Finding MakeClassLine(FindingKind kind, const CheckedDrug& first, const ClassCode& a,
                          const CheckedDrug& second, const ClassCode& b);
    // Without `other`, the drug interacts with the pair's class B.
    void InsertDrugDrugLine(const ClassPair& pair, const CheckedDrug& drug,
                            const CheckedDrug* other);

    // Held by reference, so the database must outlive the checker.
    CInteractionDatabase& m_database;
    CheckOptions m_options;
    std::vector<CheckedDrug> m_drugs;
    std::vector<CheckedDrug> m_allergies;
    std::map<ClassCode, std::string> m_classNames;
    // The map sorts by the enum, High before Moderate before Low, which gives the order of the
    // rows.
    std::map<Significance, Findings> m_drugDrug;
    CheckResult m_result;
    // Sticky: set by any incomplete reading, it adds a warning to the result besides the message.
    // A missing name alone brings just the message.
    bool m_readFailed = false;
    bool m_nameMissing = false;
};

// Calls `visit(a, b)` for every class of the first drug with every class of the second.
template <typename Visit>
void ForClassPairs(const CheckedDrug& first, const CheckedDrug& second, Visit visit) {
    for (const ClassCode& a : first.classes) {
        for (const ClassCode& b : second.classes)
            visit(a, b);
    }
}

// The same for every two drugs of a list: `visit(earlier, a, later, b)`.
template <typename Visit>
void ForClassPairs(std::span<const CheckedDrug> drugs, Visit visit) {
    // Starting behind i takes each two positions once and none with itself: three drugs give 0-1,
    // 0-2 and 1-2. For the last drug the subspan is empty.
    for (std::size_t i = 0; i < drugs.size(); ++i) {
        for (const CheckedDrug& later : drugs.subspan(i + 1)) {
            ForClassPairs(drugs[i], later, [&](const ClassCode& a, const ClassCode& b) {
                visit(drugs[i], a, later, b);
            });
        }
    }
}

CheckResult CChecker::Run(std::span<const DrugId> drugs, std::span<const DrugId> allergies) {
    m_drugs = Fetch(drugs);
    m_allergies = Fetch(allergies);

    AddSection("Allergy", FindAllergies());
    AddSection("Possible cross-sensitivity", FindCrossSensitivities());
    AddSection("Possible additive effects", FindAdditiveEffects());
    AddSection("Drug-drug interactions", FindDrugDrug());
    if (m_options.diet)
        AddSection("Diet-drug interactions", FindNotes(IK_DIET, &ClassPair::diet));
    if (m_options.lab)
        AddSection("Lab-drug interactions", FindNotes(IK_LAB, &ClassPair::lab));

    // Must stay below the sections, since their lookups set both flags.
    if (m_readFailed)
        m_result.warnings.emplace_back("The interaction tables could not be read in full.");
    if (m_readFailed || m_nameMissing)
        TellDatabaseError();
    // Looks at the lists as they were passed in, because Fetch has already cut its copies to the
    // limit.
    if (std::max(drugs.size(), allergies.size()) > kMaxCheckedDrugs) {
        m_result.warnings.push_back(GetErrorMessage(ERR_TOO_MANY_DRUGS));
        ReportErrorCode(ERR_TOO_MANY_DRUGS);
    }
    // A member is not moved implicitly on return; without the move the rows would be copied.
    return std::move(m_result);
}

std::vector<CheckedDrug> CChecker::Fetch(std::span<const DrugId> ids) {
    std::vector<CheckedDrug> drugs;
    // first() requires a count no larger than the span, hence the min.
    for (const DrugId& id : ids.first(std::min(ids.size(), kMaxCheckedDrugs))) {
        const std::optional<std::string> name = m_database.GetDrugNames().GetDrugName(id);
        if (!name)
            m_result.warnings.push_back("Drug " + id + " was not found in the drug table.");
        // A drug without a name stays in the list, so that its classes still take part in the
        // check.
        drugs.push_back({name ? Drug{id, *name} : MakeUnknownDrug(id), name.has_value(),
                         Take(m_database.GetDrugClasses(id))});
    }
    return drugs;
}

// Hands on whatever was read, even from an incomplete reading, and remembers that something is
// missing. Table readings pass through here, or their failure would go unnoticed.
template <typename Value>
std::vector<Value> CChecker::Take(Reading<Value> reading) {
    m_readFailed |= !reading.complete;
    return std::move(reading.values);
}

const std::string& CChecker::GetName(const CheckedDrug& drug) {
    // Only names that reach a row come through here. An unknown drug without findings thus leaves
    // its warning from Fetch but does not bring up the message.
    m_nameMissing |= !drug.known;
    return drug.drug.name;
}

const std::string& CChecker::GetClassName(const ClassCode& code) {
    // Inserts an empty name for a new code, which is filled in below. The returned reference stays
    // valid when further classes are added, as a map does not move its entries.
    const auto [entry, isNew] = m_classNames.try_emplace(code);
    if (isNew) {
        const std::optional<std::string> name = m_database.GetInteractionClassName(code);
        m_nameMissing |= !name;
        entry->second = name.value_or("unknown class " + code);
    }
    return entry->second;
}

void CChecker::AddSection(const std::string& title, Findings findings) {
    if (findings.empty())
        return;
    // The kind keeps its default, IK_HEADER, which marks the row as a title.
    m_result.rows.push_back({.names = title, .text = title + ':'});
    std::ranges::move(findings, back_inserter(m_result.rows));
}

Findings CChecker::FindAllergies() {
    Findings findings;
    for (const CheckedDrug& drug : m_drugs) {
        for (const CheckedDrug& allergy : m_allergies) {
            if (drug.drug.id == allergy.drug.id)
                findings.push_back(MakeDrugLine(IK_ALLERGY, drug.drug.id, drug));
        }
    }
    return findings;
}

Findings CChecker::FindCrossSensitivities() {
    Findings findings;
    for (const CheckedDrug& drug : m_drugs) {
        for (const CheckedDrug& allergy : m_allergies) {
            // The same drug is already reported as an allergy; its classes would all match
            // themselves here.
            if (drug.drug.id == allergy.drug.id)
                continue;
            ForClassPairs(drug, allergy, [&](const ClassCode& a, const ClassCode& b) {
                if (a == b || CrossReact(a, b))
                    findings.push_back(MakeClassLine(IK_CROSS, drug, a, allergy, b));
            });
        }
    }
    return findings;
}

// One row for each shared class: two drugs with two classes in common give two rows.
Findings CChecker::FindAdditiveEffects() {
    Findings findings;
    ForClassPairs(m_drugs,
                  [&](const auto& earlier, const auto& a, const auto& later, const auto& b) {
                      if (a == b)
                          findings.push_back(MakeClassLine(IK_ADDITIVE, earlier, a, later, b));
                  });
    return findings;
}

Findings CChecker::FindDrugDrug() {
    if (m_options.all) {
        for (const CheckedDrug& drug : m_drugs) {
            for (const ClassCode& code : drug.classes) {
                // Take returns by value, and the loop keeps that vector alive until it ends.
                for (const ClassPair& pair : Take(m_database.ListClassPairs(code)))
                    InsertDrugDrugLine(pair, drug, nullptr);
            }
        }
    } else {
        // Here a pair counts only if both of its classes come from drugs of the list, and the row
        // names both drugs.
        ForClassPairs(m_drugs,
                      [&](const auto& earlier, const auto& a, const auto& later, const auto& b) {
                          for (const ClassPair& pair : Take(m_database.FindClassPair(a, b)))
                              InsertDrugDrugLine(pair, earlier, &later);
                      });
    }
    Findings findings;
    for (auto& [significance, block] : m_drugDrug)
        std::ranges::move(block, back_inserter(findings));
    return findings;
}

// `reference` selects the field of the pair that holds the note's key, so diet and laboratory
// notes share this code. Entries where that field is empty give no row.
Findings CChecker::FindNotes(FindingKind kind, std::string ClassPair::*reference) {
    Findings findings;
    for (const CheckedDrug& drug : m_drugs) {
        for (const ClassCode& code : drug.classes) {
            for (const ClassPair& notes : Take(m_database.FindClassPair(code, ""))) {
                if (!(notes.*reference).empty())
                    findings.push_back(MakeDrugLine(kind, notes.*reference, drug));
            }
        }
    }
    return findings;
}

// `key` supplies the number only: the drug's id for an allergy, the note's reference otherwise.
// The tail of the row is the drug id in both cases.
Finding CChecker::MakeDrugLine(FindingKind kind, const std::string& key, const CheckedDrug& drug) {
    const std::string& name = GetName(drug);
    return {.kind = kind,
            .number = GetKeyNumber(key),
            .names = name,
            .text = MakeRow(kind == IK_ALLERGY ? kWideIndent : kIndent, name, drug.drug.id),
            .drugs = {drug.drug}};
}

Finding CChecker::MakeClassLine(FindingKind kind, const CheckedDrug& first, const ClassCode& a,
                                const CheckedDrug& second, const ClassCode& b) {
    const std::string names = GetName(first) + " and " + GetName(second);
    const bool shared = a == b;
    // A shared class gives one code and its number. Two cross-reacting classes have no number in
    // common, so it is 0 and both codes go into the tail, as in "ic320,ic545". ExplainClasses
    // tells the two cases apart by the count of codes.
    return {.kind = kind,
            .number = shared ? GetKeyNumber(a) : 0,
            .names = names,
            .text = MakeRow(kWideIndent, names, shared ? "" : a + ',' + b),
            .classes = shared ? std::vector{a} : std::vector{a, b}};
}

void CChecker::InsertDrugDrugLine(const ClassPair& pair, const CheckedDrug& drug,
                                  const CheckedDrug* other) {
    const Significance significance = ParseSignificance(pair.significance);
    // Greater means less significant: a filter of Moderate (1) drops Low (2) and keeps High (0).
    // Leaving before the names are fetched keeps a hidden interaction from causing a class lookup
    // or a message about a missing name.
    if (significance > m_options.filter)
        return;
    const std::string names =
        GetName(drug) + " with " + (other ? GetName(*other) : GetClassName(pair.classB));
    m_drugDrug[significance].push_back(
        {.kind = IK_DRUGDRUG,
         .number = GetKeyNumber(pair.interaction),
         .names = names,
         .text = MakeRow(kIndent, names + "; clinical significance: " + pair.significance,
                         other ? drug.drug.id + ',' + other->drug.id : drug.drug.id),
         .drugs = other ? std::vector{drug.drug, other->drug} : std::vector{drug.drug}});
}

}  // namespace

CheckResult CheckInteractions(CInteractionDatabase& database, std::span<const DrugId> drugs,
                              std::span<const DrugId> allergies, const CheckOptions& options) {
    return CChecker(database, options).Run(drugs, allergies);
}

}  // namespace vexo
