#pragma once

#include <string_view>

namespace vexo {

// Other programs receive the text as Unicode, with the host's line ends.
void CopyToClipboard(std::string_view ansi);

// Makes the text what a middle click pastes in other programs, where the desktop has such a
// selection; the clipboard stays as it is.
void OfferAsSelection(std::string_view ansi);

}  // namespace vexo
