/*
 * Edits an ordered list in which AddUnique and Merge tell records apart by volume and item.
 */
#include "core/notes/save_list.h"

#include <algorithm>

namespace vexo {

bool CSaveList::AddUnique(const CSaveListItem& item) {
    // The title is not compared: a record that is held already keeps its own title.
    const bool present = std::ranges::any_of(m_items, [&](const CSaveListItem& held) {
        return held.volume == item.volume && held.item == item.item;
    });
    if (!present)
        Add(item);
    return !present;
}

void CSaveList::Merge(const CSaveList& other) {
    for (const CSaveListItem& item : other)
        AddUnique(item);
}

void CSaveList::DeleteAt(std::size_t index) {
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vexo
