/*
 * Answers by key through LookUp, except that ListClassPairs walks the class-pair index itself. In
 * a Reading, an absent record leaves `complete` true, while one that cannot be read or has the
 * wrong form makes it false, so that a caller can tell no data from bad data. The lookups that
 * return an optional give nullopt for both.
 */
#include "core/interact/interaction_database.h"

#include <algorithm>

#include "core/interact/lookup.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// In the order of the columns of interact. The count at the end is also the fewest fields that a
// usable record has.
enum PairField : std::size_t {
    kClassA,
    kClassB,
    kInteraction,
    kSignificance,
    kDiet,
    kLab,
    kPairFieldCount
};

constexpr std::string_view kClassPrefix = "ic";
constexpr std::size_t kCodeLength = 5;

bool IsClassCode(std::string_view text) {
    return text.size() == kCodeLength && StartsWithNoCase(text, kClassPrefix) &&
           std::ranges::all_of(text.substr(kClassPrefix.size()), IsDigit);
}

ClassPair ToClassPair(const DbRecord& record) {
    return {record[kClassB], record[kInteraction], record[kSignificance], record[kDiet],
            record[kLab]};
}

}  // namespace

Reading<ClassCode> CInteractionDatabase::GetDrugClasses(const DrugId& id) {
    DbRecord record;
    if (const DbResult result = LookUp(m_drugCodeIndex, {id}, 0, 2, record);
        result != DbResult::Found)
        return {{}, result == DbResult::NotFound};

    Reading<ClassCode> classes;
    const std::string_view codes = TrimBlanks(record[1]);
    // Codes start 6 characters apart: in "IC012 ic345" at 0 and 6, which gives ic012 and ic345. A
    // malformed one is left out and the rest are still read.
    for (std::size_t at = 0; at < codes.size(); at += kCodeLength + 1) {
        if (const std::string_view code = codes.substr(at, kCodeLength); IsClassCode(code))
            classes.values.push_back(ToLower(code));
        else
            classes.complete = false;
    }
    return classes;
}

std::optional<std::string> CInteractionDatabase::GetInteractionClassName(const ClassCode& code) {
    DbRecord record;
    if (LookUp(m_interactionClassIndex, {code}, 0, 2, record) != DbResult::Found)
        return std::nullopt;
    return record[1];
}

Reading<ClassPair> CInteractionDatabase::FindClassPair(const ClassCode& a, const ClassCode& b) {
    DbRecord record;
    if (const DbResult result = LookUp(m_classPairIndex, {a, b}, kClassA, kPairFieldCount, record);
        result != DbResult::Found)
        return {{}, result == DbResult::NotFound};
    return {{ToClassPair(record)}};
}

Reading<ClassPair> CInteractionDatabase::ListClassPairs(const ClassCode& a) {
    Reading<ClassPair> pairs;
    DbResult moved = m_classPairIndex.FindKeys(a, "");
    // Only Error stops the walk here; otherwise the record under the index decides.
    for (; moved != DbResult::Error; moved = m_classPairIndex.Next()) {
        DbRecord record;
        const DbResult read = m_classPairIndex.Read(record);
        if (read == DbResult::AfterLast)
            return pairs;
        // Class A must not fall below the one asked for: in a walk for ic010, ic009 means a broken
        // order, while ic011 is the regular end.
        if (read != DbResult::Ok || record.size() < kPairFieldCount ||
            !IsClassCode(record[kClassA]) || CompareNoCase(record[kClassA], a) < 0)
            break;
        if (!EqualsNoCase(record[kClassA], a))
            return pairs;
        if (!record[kClassB].empty())
            pairs.values.push_back(ToClassPair(record));
    }
    // The pairs gathered before the failure are still returned.
    pairs.complete = false;
    return pairs;
}

std::optional<InteractionText> CInteractionDatabase::GetText(const std::string& key) {
    DbRecord record;
    if (LookUp(m_interactionCodeIndex, {key}, 0, 3, record) != DbResult::Found)
        return std::nullopt;
    return InteractionText{record[1], record[2]};
}

}  // namespace vexo
