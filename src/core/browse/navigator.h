// The list of places that the navigator bar and the interaction commands step through.
#pragma once

#include <string>
#include <vector>

#include "core/browse/browser.h"

namespace vexo {

inline std::vector<Location> g_navTargets;
// One for each target.
inline std::vector<std::string> g_navTitles;
inline int g_navIndex = 0;

[[nodiscard]] bool CanNavigate(Direction direction);

// Steps to the neighbouring entry, if there is one, and opens it.
void Navigate(CBrowser& browser, Direction direction);

// Makes an entry the current one and opens its document at the top.
void NavigateTo(CBrowser& browser, int index);

// Empties the list and unmarks the drugs.
void ClearInteractions();

}  // namespace vexo
