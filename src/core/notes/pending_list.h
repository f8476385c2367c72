#pragma once

#include <functional>

#include "core/notes/save_list.h"

namespace vexo {

enum class ListMode { Save = 1, Print = 2 };

// The save list or the print list: documents that wait to be put out. One leaves the list only
// when that has been done.
struct CPendingList {
    // False, and nothing added, when the two together would be more than kMaxSaveListItems, even if
    // some are in both.
    [[nodiscard]] bool Add(const CSaveList& more);

    // These say whether it was done.
    bool OutputAll();
    bool OutputItem(std::size_t index);

    ListMode mode = ListMode::Save;
    // Saves or prints any list. False when the user cancelled or has been told of a failure.
    std::function<bool(const CSaveList&)> output;
    CSaveList items;
};

// Offers to put out the save list, then the print list, each that holds documents. True when the
// program may end: each was answered No, or put out.
[[nodiscard]] bool QuerySaveLists(CPendingList& saveList, CPendingList& printList);

// The documents of the current search, best first.
[[nodiscard]] CSaveList CollectAllHits();
// Only those whose titles have been fetched, or the first 100 when none have.
[[nodiscard]] CSaveList CollectFetchedHits();

}  // namespace vexo
