// Findings as a document text, for the printer.
#pragma once

#include <optional>
#include <string>

#include "core/interact/checker.h"
#include "core/interact/patients.h"

namespace vexo {

// The row `only`, or else all rows, below the patient's name and the result's warnings. A list too
// long for one printout is cut between two rows: the user is told, and so is the paper's reader.
[[nodiscard]] std::string ComposePrintout(CInteractionDatabase& database, const PatientKey& patient,
                                          const CheckResult& result,
                                          std::optional<std::size_t> only = std::nullopt);

// What the user has typed, made safe to stand in a document text.
[[nodiscard]] std::string BlankOutCodes(std::string text);

}  // namespace vexo
