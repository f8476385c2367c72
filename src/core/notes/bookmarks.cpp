/*
 * Changes g_bookmarkList by way of a sorted copy, which Store puts in the list's place after
 * WriteUserList has succeeded. Adding checks the title first and asks about a full list second, so
 * a refused title costs the user no question and no entry. Deleting counts in the same sorted
 * order that GetSortedBookmarks hands out, so the list must not change between showing it and
 * deleting by index.
 */
#include "core/notes/bookmarks.h"

#include <algorithm>

#include "core/notes/user_lists.h"
#include "platform/ascii.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

bool CheckTitle(std::string_view title) {
    if (TrimBlanks(title).empty()) {
        GetPrompter().Tell("Your bookmark must have a name!");
        return false;
    }
    if (title.size() > kMaxLocationTitle) {
        GetPrompter().Tell("The name of a bookmark can have at most " +
                           std::to_string(kMaxLocationTitle) + " characters.");
        return false;
    }
    return true;
}

bool MayReplace(std::string_view entry) {
    const std::string question = "There is room for only " + std::to_string(kMaxBookmarks) +
                                 " bookmarks. Do you want the new one to replace \"" +
                                 std::string(GetEntryTitle(entry)) + "\"?";
    return GetPrompter().Ask(question, Buttons::YesNo) == Answer::Yes;
}

std::vector<std::string> Sorted(std::vector<std::string> list) {
    // Stable, so entries that differ only in case keep their stored order, and an index means the
    // same entry at each call.
    std::ranges::stable_sort(
        list, [](std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; });
    return list;
}

// The list changes only once it is on disk, so that the user may try again after a failure.
bool Store(std::vector<std::string> list) {
    if (!WriteUserList(kBookmarkFile, list))
        return false;
    g_bookmarkList = std::move(list);
    return true;
}

}  // namespace

std::vector<std::string> GetSortedBookmarks() {
    return Sorted(g_bookmarkList);
}

bool AddBookmark(std::string_view title, const Location& location) {
    if (!CheckTitle(title))
        return false;
    std::vector<std::string> list = GetSortedBookmarks();
    if (list.size() == kMaxBookmarks) {
        if (!MayReplace(list.front()))
            return false;
        // Only the copy loses its first entry here: if the write fails, g_bookmarkList still has
        // it.
        list.erase(list.begin());
    }
    list.push_back(MakeLocationEntry(title, location));
    return Store(Sorted(std::move(list)));
}

bool DeleteBookmark(std::size_t index) {
    std::vector<std::string> list = GetSortedBookmarks();
    // `index` must be below the list's size, since erase checks nothing.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return Store(std::move(list));
}

}  // namespace vexo
