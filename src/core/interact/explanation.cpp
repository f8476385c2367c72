/*
 * Turns one finding into the paragraph that explains it, with the finding's kind deciding where
 * the words come from. Interactions and notes are stored texts, found by a key rebuilt from the
 * finding's number; class findings are sentences built around class names. Nullopt means that a
 * lookup gave nothing, which differs from the empty text of a header.
 */
#include "core/interact/explanation.h"

#include "platform/ascii.h"

namespace vexo {
namespace {

// GetKeyNumber drops the leading zeros of a key, and these widths restore them: "nut0012" became
// 12 and is asked for as "nut0012" again.
constexpr std::size_t kInteractionDigits = 5;
constexpr std::size_t kNoteDigits = 4;

std::optional<std::string> ExplainInteraction(CInteractionDatabase& database, unsigned number) {
    const auto text = database.GetText("di" + ToDecimal(number, kInteractionDigits));
    if (!text)
        return std::nullopt;
    return "CLINICAL SIGNIFICANCE: " + text->significance + "\r\n\r\n" + text->body;
}

std::optional<std::string> ExplainNote(CInteractionDatabase& database, const std::string& prefix,
                                       unsigned number) {
    const auto text = database.GetText(prefix + ToDecimal(number, kNoteDigits));
    return text ? std::optional(text->body) : std::nullopt;
}

// Needs at least one class, as front and back of an empty vector are undefined. With a single
// class both calls name the same one.
std::optional<std::string> ExplainClasses(CInteractionDatabase& database, const Finding& finding) {
    const auto first = database.GetInteractionClassName(finding.classes.front());
    const auto second = database.GetInteractionClassName(finding.classes.back());
    if (!first || !second)
        return std::nullopt;
    // Additive findings are made for equal classes only, so the first name is enough. A
    // cross-sensitivity can have one class or two.
    if (finding.kind == IK_ADDITIVE)
        return "Both " + finding.names + " are members of the class \"" + *first +
               "\" and may have additive effects.";
    if (finding.classes.size() == 1)
        return "The drugs " + finding.names + " are both members of the class \"" + *first +
               "\" and the patient is sensitive to the latter. "
               "Be aware of possible cross-sensitivity.";
    return "Be aware of possible cross-sensitivities between \"" + *first + "\" and \"" + *second +
           "\".";
}

}  // namespace

std::optional<std::string> ComposeInteractionText(CInteractionDatabase& database,
                                                  const Finding& finding) {
    switch (finding.kind) {
        case IK_HEADER: break;
        case IK_ALLERGY: return "This patient has an allergy to " + finding.names + '.';
        case IK_CROSS:
        case IK_ADDITIVE: return ExplainClasses(database, finding);
        case IK_DRUGDRUG: return ExplainInteraction(database, finding.number);
        case IK_DIET: return ExplainNote(database, "nut", finding.number);
        case IK_LAB: return ExplainNote(database, "lab", finding.number);
    }
    // Reached by a header, which has nothing to explain.
    return std::string();
}

}  // namespace vexo
