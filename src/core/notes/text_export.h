// Saving documents as plain text: Windows-1252 with CR LF.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/notes/save_list.h"

namespace vexo {

// Asks the user for the host path of the file; nullopt for Cancel.
using TextFilePrompt = std::function<std::optional<std::string>()>;

// True once the whole file is written. Otherwise the user has cancelled or been told, and a file
// that had that name is as it was.
[[nodiscard]] bool SaveListToFile(const CSaveList& list, const TextFilePrompt& promptTextFile);

}  // namespace vexo
