#pragma once

#include "mkdata/interaction_tables.h"
#include "mkdata/source_file.h"

namespace vexo::mkdata {

// The classes and their interactions; the drugs come from the monographs. Throws Error.
[[nodiscard]] InteractionTables ReadInteractionSource(const std::string& path);

// Adds the drug of a "@drug" line.
void ReadDrug(SourceLine line, const std::string& name, ItemNumber monograph,
              InteractionTables& tables);

}  // namespace vexo::mkdata
