// The name that the program offers for a file that the user writes out.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// From the first line of the document text that shows anything: a separator becomes a dash, and
// whatever else a file name or the file dialog's patterns should not hold becomes a blank. Blanks
// come one at a time, none at either end, and no dot leads, which would hide the file. ANSI,
// without an extension; empty when the text shows nothing.
[[nodiscard]] std::string ProposeFileName(std::string_view markup);

}  // namespace vexo
