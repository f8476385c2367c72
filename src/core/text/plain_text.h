#pragma once

#include <string>
#include <string_view>

#include "core/base/text_codes.h"

namespace vexo {

// What a reader sees of a document text, for the clipboard and for files. Symbol runs are spelt
// out, so that a dose keeps its meaning, and no control byte remains but tabs and line breaks.
// `style` is the one in force where `text` starts, when that is the middle of a document.
[[nodiscard]] std::string MarkupToPlainText(std::string_view text, StyleWord style = 0);

}  // namespace vexo
