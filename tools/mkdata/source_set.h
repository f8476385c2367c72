#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "mkdata/bitmap_writer.h"

namespace vexo::mkdata {

// Draws an SVG file in at most so many colours; nullopt when it cannot be read.
using SvgRenderer =
    std::function<std::optional<IndexedImage>(const std::string& path, std::size_t colors)>;

// Turns the sources that sample/README.md describes into a data directory. Throws Error.
void BuildFromSources(const std::string& sourceDirectory, const std::string& directory,
                      const SvgRenderer& render);

}  // namespace vexo::mkdata
