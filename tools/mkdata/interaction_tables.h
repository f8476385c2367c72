// The five tables that the interaction tool reads. Texts are plain ANSI.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/volume/volume_format.h"

namespace vexo::mkdata {

// What the keys have digits for. Both count from 1.
constexpr int kLargestDrugId = 999999;
constexpr int kLargestClassNumber = 999;

struct Drug {
    int id = 0;
    std::string name;
    std::vector<int> classes;
    // Each gets a row of its own, "Brand, brand of Name", with the drug's id.
    std::vector<std::string> brands;
    // An item of the drug volume.
    ItemNumber monograph = 0;
};

struct DrugClass {
    std::string name;
    // Notes, if not empty. They take the number of their class.
    std::string diet;
    std::string lab;
};

// It is stored for both orders of its classes.
struct Interaction {
    int classA = 0;
    int classB = 0;
    // "high", "moderate", "low" or "very-low".
    std::string significance;
    // The sentence on its significance, and the text below that.
    std::string summary;
    std::string text;
};

struct InteractionTables {
    std::vector<Drug> drugs;
    std::map<int, DrugClass> classes;
    // Numbered from 1, in this order.
    std::vector<Interaction> interactions;
};

// Writes drugnam2, dclass, ic, interact and drugdrug into `directory`, which is created if need be.
// Classes and significances go unchecked, so that a test can write wrong ones. Throws Error.
void WriteInteractionTables(const std::string& directory, const InteractionTables& tables);

}  // namespace vexo::mkdata
