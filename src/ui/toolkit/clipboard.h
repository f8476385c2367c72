#pragma once

#include <string_view>

namespace vexo {

// Other programs receive the text as Unicode, with the host's line ends.
void CopyToClipboard(std::string_view ansi);

}  // namespace vexo
