// A data set as large as a disc's, for the benchmarks; the same on every run.
#pragma once

#include <string>
#include <vector>

#include "mkdata/model.h"

namespace vexo::bench {

// 125,000 documents of made-up words that are as unevenly frequent as real ones: a textbook (16),
// a drug volume in the long record form with 30,000 sorted names (17), and abstracts (18).
[[nodiscard]] mkdata::DataSet MakeDiscSet();

// Recent-statement records for that set: every operator and mode, on common words and rare ones.
[[nodiscard]] std::vector<std::string> MakeDiscStatements();

}  // namespace vexo::bench
