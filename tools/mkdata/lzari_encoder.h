#pragma once

#include <string>
#include <string_view>

namespace vexo::mkdata {

// The stream that LzariDecodeStream turns back into `bytes`.
[[nodiscard]] std::string LzariEncode(std::string_view bytes);

}  // namespace vexo::mkdata
