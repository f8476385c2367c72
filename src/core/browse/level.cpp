/*
 * Follows the sibling links of a volume to list the entries of one level. LevelRecord does this
 * lazily: its const readers extend the mutable m_items, and m_count holds the announced size until
 * the links end sooner. Since reading changes the object, threads that share one need a lock. The
 * free functions walk the links at once, up to a limit.
 */
#include "core/browse/level.h"

#include "core/notes/save_list.h"
#include "core/text/plain_text.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr int kEntriesPerBatch = 51;
constexpr std::size_t kMaxPopupEntries = 20;
constexpr std::size_t kMaxPopupTitle = 40;

std::string ShortenForPopup(std::string title) {
    if (title.size() <= kMaxPopupTitle)
        return title;
    // The cut moves back from position 40 to a blank, which is dropped too: with blanks at 35 and
    // 44, the first 35 characters remain, followed by the dots.
    std::size_t end = kMaxPopupTitle;
    while (end > 0 && !IsBlank(title[end]))
        --end;
    return title.replace(end, std::string::npos, "...");
}

}  // namespace

// What follows a heading without children is a later sibling of it or of an ancestor.
ItemNumber GetLevelStart(const CVolume& volume, ItemNumber heading) {
    return volume.IsEmptyHeading(heading) ? kNoItem : volume.GetFirstChild(heading);
}

LevelRecord::LevelRecord(const CVolume& volume, ItemNumber parent) : m_volume(&volume) {
    const ItemNumber first = GetLevelStart(volume, parent);
    if (!IsItem(first))
        return;
    // An alias can lead into the middle of another level, where no size is stored.
    const std::uint32_t size = volume.GetLinkField(first);
    // With a stored size only the first entry is read now. Without one the whole chain is walked,
    // as there is no other way to know the count.
    m_items = ListSiblings(volume, first, IsItem(size) && size > 0 ? 1 : SIZE_MAX);
    m_count = static_cast<int>(IsItem(size) && size > 0 ? size : m_items.size());
}

ItemNumber LevelRecord::GetAt(int index) const {
    // Each pass adds entries or lowers m_count, so the loop ends. From one known entry, index 100
    // takes two batches, giving 52 and then 103.
    while (index >= std::ssize(m_items) && FillMoreRows()) {
    }
    return index >= 0 && index < std::ssize(m_items) ? m_items[index] : kNoItem;
}

bool LevelRecord::FillMoreRows() const {
    if (std::ssize(m_items) >= m_count)
        return false;
    for (int i = 0; i < kEntriesPerBatch && std::ssize(m_items) < m_count; ++i) {
        // There is a last entry here because the constructor leaves m_count above zero only after
        // storing one; a default record returns before it touches the null volume.
        const ItemNumber next = m_volume->GetNextSibling(m_items.back());
        if (IsItem(next))
            m_items.push_back(next);
        else
            m_count = static_cast<int>(m_items.size());
    }
    return true;
}

// Each entry is a larger number than the one before it, so the search ends at the first that is
// larger than the item.
int LevelRecord::FindIndex(ItemNumber item) const {
    for (int index = 0; index < m_count; ++index) {
        const ItemNumber entry = GetAt(index);
        if (entry == item)
            return index;
        // A first entry larger than the item does not end the search.
        if (!IsItem(entry) || (index > 0 && entry > item))
            break;
    }
    return -1;
}

std::vector<ItemNumber> ListSiblings(const CVolume& volume, ItemNumber first, std::size_t limit) {
    std::vector<ItemNumber> items;
    for (ItemNumber item = first; IsItem(item) && items.size() < limit;
         item = volume.GetNextSibling(item))
        items.push_back(item);
    return items;
}

std::vector<ItemNumber> CollectLevelDocuments(const CVolume& volume, ItemNumber heading) {
    std::vector<ItemNumber> documents;
    // Entries that are no documents are passed over without counting towards the limit.
    for (ItemNumber item = GetLevelStart(volume, heading);
         IsItem(item) && documents.size() < kMaxSaveListItems; item = volume.GetNextSibling(item)) {
        if (volume.IsDocument(item))
            documents.push_back(item);
    }
    return documents;
}

std::vector<PopupEntry> ListPopupEntries(const CVolume& volume, ItemNumber heading) {
    std::vector<PopupEntry> entries;
    // Markup goes first, so the length limit applies to visible text and the cut cannot split a
    // style code.
    for (const ItemNumber item :
         ListSiblings(volume, GetLevelStart(volume, heading), kMaxPopupEntries))
        entries.push_back({item, ShortenForPopup(MarkupToPlainText(volume.GetTitle(item)))});
    return entries;
}

}  // namespace vexo
