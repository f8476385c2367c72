// Saving and printing, with the dialogs that ask where to. Each says whether it was done; if not,
// the user has cancelled or been told.
#pragma once

#include <string>

#include "core/notes/save_list.h"

namespace vexo {

bool SaveDocuments(const CSaveList& list);
bool PrintDocuments(const CSaveList& list);

// Prints a ready-made document text.
bool PrintNow(std::string text);

}  // namespace vexo
