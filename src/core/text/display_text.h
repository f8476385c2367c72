// What the characters of document text look like. The two symbol faces are not installed anywhere,
// so their signs are drawn as Unicode in the body face.
#pragma once

#include <string>
#include <string_view>

#include "core/base/text_codes.h"

namespace vexo {

// `characters` holds no codes. A tab or line end shows as a blank and any other control byte as
// nothing; a byte for which a symbol face has no sign shows as an empty box.
[[nodiscard]] std::u16string ToDisplayText(std::string_view characters, StyleWord style);

}  // namespace vexo
