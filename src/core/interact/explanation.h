#pragma once

#include <optional>
#include <string>

#include "core/interact/checker.h"

namespace vexo {

// What a finding means, with CR LF between its lines; empty for a header. Nullopt, without a
// message, when a text or the name of a class is missing from the tables.
[[nodiscard]] std::optional<std::string> ComposeInteractionText(CInteractionDatabase& database,
                                                                const Finding& finding);

}  // namespace vexo
