// The pictures and tables of a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/notes/save_list.h"

namespace vexo {

// A key under which "Figure 3-2" sorts before "Figure 12-1"; empty for a title that is no such
// label.
[[nodiscard]] std::string NormalizeFigureLabel(std::string_view title);

// Sorted by label; entries without one come first, in their stored order.
[[nodiscard]] CSaveList BuildFigureList(const CVolume& volume, ItemNumber item);

[[nodiscard]] std::optional<std::size_t> FindFigure(const CSaveList& figures, ItemNumber item);

// The entry that a term in the text names: titles match exactly, but for markup and closing
// punctuation.
[[nodiscard]] std::optional<std::size_t> FindFigureByTerm(const CSaveList& figures,
                                                          std::string_view term);

}  // namespace vexo
