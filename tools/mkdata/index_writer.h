#pragma once

#include "mkdata/model.h"

namespace vexo::mkdata {

// Writes the word index with the list of volumes, the author index if there are authors, and the
// boundary files of every volume.
//
// Each record but an alias and the title graphic is a document of its own. Legends and the first
// line of a table are captions. A stop word has its place in the count of words, but no postings.
// Semicolons separate the names of authors.
void WriteIndexes(const std::string& directory, const DataSet& dataSet);

}  // namespace vexo::mkdata
