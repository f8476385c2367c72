// A row's text may carry data for the program behind a TAB or a bar. That is never shown.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace vexo {

// The part to show. It keeps its style codes; link targets and all other control bytes are gone.
[[nodiscard]] std::string GetVisibleRowText(std::string_view text);

// The same without styles.
[[nodiscard]] QString GetPlainRowText(std::string_view text);

}  // namespace vexo
