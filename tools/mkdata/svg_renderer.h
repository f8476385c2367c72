#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "mkdata/bitmap_writer.h"

namespace vexo::mkdata {

// An SvgRenderer: draws the file at its own size on white. Needs a QGuiApplication, for the fonts.
[[nodiscard]] std::optional<IndexedImage> RenderSvg(const std::string& path, std::size_t colors);

}  // namespace vexo::mkdata
