// Finds what a set of drugs has to do with each other and with a patient's allergies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/interact/interaction_database.h"

namespace vexo {

// Of each list. Those beyond it are not checked, and the user is told so.
constexpr std::size_t kMaxCheckedDrugs = 100;

enum FindingKind : std::uint32_t {
    IK_HEADER = 0,  // no finding, but the row above those of one kind
    IK_DIET = 0x0400'0000,
    IK_LAB = 0x0800'0000,
    IK_ADDITIVE = 0x1000'0000,
    IK_CROSS = 0x2000'0000,
    IK_ALLERGY = 0x4000'0000,
    IK_DRUGDRUG = 0x8000'0000,
};

enum class Significance { High, Moderate, Low };

struct CheckOptions {
    bool operator==(const CheckOptions&) const = default;

    // The least that a drug-drug interaction must have to be listed.
    Significance filter = Significance::Low;
    // Every class that a drug interacts with, as opposed to the other drugs of the list alone.
    bool all = true;
    bool diet = true;
    bool lab = true;
};

struct Finding {
    [[nodiscard]] std::uint32_t GetItemData() const { return kind | number; }

    FindingKind kind = IK_HEADER;
    // Of the interaction, the note, the shared class or the drug that the patient is allergic to.
    std::uint32_t number = 0;
    // "A", "A and B" or "A with B"; of a header, its title.
    std::string names{};
    // The row, indented. What follows a TAB is not for showing.
    std::string text{};
    // Those whose monographs the finding leads to: none, one or two.
    std::vector<Drug> drugs{};
    // The class that two drugs share, or the two classes that cross-react.
    std::vector<ClassCode> classes{};
};

// Stands before each warning, on the screen and on paper.
constexpr std::string_view kIncompleteCheck = "Incomplete check! ";

struct CheckResult {
    // Why findings may be missing, a sentence each. Whoever shows the rows must show these too.
    std::vector<std::string> warnings;
    // Allergies, cross-sensitivities, additive effects, drug-drug interactions from the most
    // significant down, diet notes and laboratory notes, each kind under its header.
    std::vector<Finding> rows;
};

// However many lookups fail, the user is told once, and the check goes on with the others.
[[nodiscard]] CheckResult CheckInteractions(CInteractionDatabase& database,
                                            std::span<const DrugId> drugs,
                                            std::span<const DrugId> allergies,
                                            const CheckOptions& options);

}  // namespace vexo
