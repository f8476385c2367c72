/*
 * Moves a current index through the shared list g_navTargets and has the browser open the entry
 * there. The index is checked before it is stored, so a request outside the list changes nothing.
 */
#include "core/browse/navigator.h"

#include "core/search/search_state.h"

namespace vexo {
namespace {

bool IsEntry(int index) {
    return index >= 0 && index < std::ssize(g_navTargets);
}

int GetNeighbour(Direction direction) {
    return g_navIndex + (direction == Direction::Forward ? 1 : -1);
}

}  // namespace

bool CanNavigate(Direction direction) {
    return IsEntry(GetNeighbour(direction));
}

void Navigate(CBrowser& browser, Direction direction) {
    if (!CanNavigate(direction))
        return;
    g_navIndex = GetNeighbour(direction);
    browser.GoToHit(g_navTargets[g_navIndex]);
}

void NavigateTo(CBrowser& browser, int index) {
    if (!IsEntry(index))
        return;
    g_navIndex = index;
    // Only volume and item are passed, whereas Navigate hands over the whole entry.
    browser.GoToHit({g_navTargets[index].volume, g_navTargets[index].item});
}

void ClearInteractions() {
    g_navTargets.clear();
    g_navTitles.clear();
    g_navIndex = 0;
    g_pSearchState.m_pDrugMarks.clear();
}

}  // namespace vexo
