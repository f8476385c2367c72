/*
 * Reads drug classes and their interactions from a text source, and adds drugs that refer to those
 * classes. Lines are handled in order, and each helper takes numbers and words off the front of a
 * line and leaves the rest in its text. A class must be defined before an interaction or a drug
 * names it. Texts that run over several lines are joined to the latest class or interaction.
 */
#include "mkdata/interaction_source.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo::mkdata {
namespace {

constexpr std::array<std::string_view, 4> kSignificances = {"high", "moderate", "low", "very-low"};

// Removes the number from the line, so a second call reads the next one.
int TakeClass(SourceLine& line, const InteractionTables& tables) {
    const int number = line.TakeNumber(kLargestClassNumber);
    if (!tables.classes.contains(number))
        line.Fail("class " + std::to_string(number) + " has not been defined");
    return number;
}

DrugClass& AddClass(SourceLine& line, InteractionTables& tables) {
    const int number = line.TakeNumber(kLargestClassNumber);
    const auto [added, isNew] = tables.classes.emplace(number, DrugClass{line.text});
    if (!isNew)
        line.Fail("class " + std::to_string(number) + " was defined before");
    return added->second;
}

void AddInteraction(SourceLine& line, InteractionTables& tables) {
    // The braces matter: they fix the evaluation from left to right. Both classes and the
    // significance are taken off first, and line.text is then what remains.
    Interaction added{TakeClass(line, tables), TakeClass(line, tables), line.TakeWord(), line.text};
    if (std::ranges::find(kSignificances, added.significance) == kSignificances.end())
        line.Fail("'" + added.significance + "' is no significance");
    for (const Interaction& other : tables.interactions) {
        // The order of the two classes does not count, so 7 and 3 clash with an earlier 3 and 7.
        if (std::minmax(other.classA, other.classB) == std::minmax(added.classA, added.classB))
            line.Fail("these classes have an interaction already");
    }
    tables.interactions.push_back(std::move(added));
}

}  // namespace

InteractionTables ReadInteractionSource(const std::string& path) {
    InteractionTables tables;
    // Null once an interaction has followed it.
    DrugClass* latestClass = nullptr;
    CTextJoiner joiner;
    for (SourceLine& line : ReadSourceFile(path)) {
        if (line.text.find('{') != std::string::npos)
            line.Fail("the texts of interactions have no styles or symbols");
        if (line.keyword == "@class") {
            latestClass = &AddClass(line, tables);
        } else if (line.keyword == "@diet" && latestClass) {
            // Diet and lab texts need a current class. After an interaction there is none, and
            // such a line fails below.
            joiner.Append(latestClass->diet, line.text);
        } else if (line.keyword == "@lab" && latestClass) {
            joiner.Append(latestClass->lab, line.text);
        } else if (line.keyword == "@interaction") {
            AddInteraction(line, tables);
            // From here on, lines without a keyword continue the interaction until the next class.
            latestClass = nullptr;
        } else if (line.keyword.empty() && !latestClass && !tables.interactions.empty()) {
            joiner.Append(tables.interactions.back().text, line.text);
        } else if (!line.keyword.empty() || !line.text.empty()) {
            line.Fail("this belongs to no class or interaction");
        }
    }
    return tables;
}

void ReadDrug(SourceLine line, const std::string& name, ItemNumber monograph,
              InteractionTables& tables) {
    // Initializers run in order and the id is taken off first, so only class numbers are left in
    // the line.
    Drug drug{.id = line.TakeNumber(kLargestDrugId), .name = name, .monograph = monograph};
    if (const auto other = std::ranges::find(tables.drugs, drug.id, &Drug::id);
        other != tables.drugs.end())
        line.Fail("this is the id of " + other->name);
    // Each call shortens the text, which ends the loop. A drug may have no classes.
    while (!line.text.empty())
        drug.classes.push_back(TakeClass(line, tables));
    tables.drugs.push_back(std::move(drug));
}

}  // namespace vexo::mkdata
