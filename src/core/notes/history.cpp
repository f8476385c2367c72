#include "core/notes/history.h"

namespace vexo {

void AddToHistory(const CVolume& volume, ItemNumber item, int section) {
    // Only a list of exactly kMaxHistory gives way: a longer one, as a file may hold, keeps all.
    if (g_historyList.size() == kMaxHistory)
        g_historyList.pop_back();
    g_historyList.insert(
        g_historyList.begin(),
        MakeLocationEntry(GetLocationTitle(volume, item), {volume.GetNumber(), item, section}));
}

}  // namespace vexo
