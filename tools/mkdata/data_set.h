#pragma once

#include "mkdata/model.h"

namespace vexo::mkdata {

// Writes everything that the catalogue opens into `directory`, which is created if need be. The
// indexed words get their TC_SECTION marks here, but for those in picture titles and source markup.
void WriteDataSet(const std::string& directory, const DataSet& dataSet);

}  // namespace vexo::mkdata
