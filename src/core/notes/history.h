#pragma once

#include <string>
#include <vector>

#include "core/notes/location_entry.h"

namespace vexo {

constexpr std::size_t kMaxHistory = 20;

// The documents that the reader has left, as location entries, the latest first.
inline std::vector<std::string> g_historyList;

// The oldest entry gives way when there are exactly kMaxHistory. A longer list, read from a file,
// keeps every entry it had.
void AddToHistory(const CVolume& volume, ItemNumber item, int section);

}  // namespace vexo
