// The changes that the user makes to g_bookmarkList. Each leaves it sorted, and on disk: a change
// that cannot be written is told and not made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/notes/location_entry.h"

namespace vexo {

constexpr std::size_t kMaxBookmarks = 20;

// As the user sees them: by their whole text, regardless of case.
[[nodiscard]] std::vector<std::string> GetSortedBookmarks();

// A full list gives up its first bookmark, if the user agrees. False when the user does not, or has
// been told why the title will not do or the list could not be written.
[[nodiscard]] bool AddBookmark(std::string_view title, const Location& location);

// `index` counts in the sorted order. False when the list could not be written.
[[nodiscard]] bool DeleteBookmark(std::size_t index);

}  // namespace vexo
