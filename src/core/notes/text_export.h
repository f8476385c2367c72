// Saving documents as plain text, written as this host writes text: UTF-8 with LF line ends.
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

// The name to offer for the file, without its extension, from the title of the first document as
// ProposeFileName makes it.
[[nodiscard]] std::string ProposeTextFileName(const CSaveList& list);

// ANSI text with CR LF line ends as the host's text.
[[nodiscard]] std::string ToHostText(std::string_view ansi);

}  // namespace vexo
