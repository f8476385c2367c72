#pragma once

#include "mkdata/model.h"

namespace vexo::mkdata {

// Writes everything that the catalogue opens into `directory`, which is created if need be.
void WriteDataSet(const std::string& directory, const DataSet& dataSet);

}  // namespace vexo::mkdata
