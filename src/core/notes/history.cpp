#include "core/notes/history.h"

namespace vexo {

void AddToHistory(const CVolume& volume, ItemNumber item, int section) {
    if (g_historyList.size() >= kMaxHistory)
        g_historyList.resize(kMaxHistory - 1);
    g_historyList.insert(
        g_historyList.begin(),
        MakeLocationEntry(GetLocationTitle(volume, item), {volume.GetNumber(), item, section}));
}

}  // namespace vexo
