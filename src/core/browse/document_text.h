#pragma once

#include <string>

#include "core/volume/volume.h"

namespace vexo {

// A title or body with the words and drugs of the current search marked.
[[nodiscard]] std::string MarkCurrentSearch(std::string_view text);

// What the text pane shows: the marked body, under title, source and author lines where the
// document has those or opens a chapter that has.
[[nodiscard]] std::string ReadDocumentText(const CVolume& volume, ItemNumber item);

// The citation and the body, as plain text.
[[nodiscard]] std::string ReadDocumentAsPlainText(const CVolume& volume, ItemNumber item);

}  // namespace vexo
