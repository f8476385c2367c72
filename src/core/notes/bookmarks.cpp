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

}  // namespace

std::vector<std::string> GetSortedBookmarks() {
    std::vector<std::string> sorted = g_bookmarkList;
    std::ranges::stable_sort(
        sorted, [](std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; });
    return sorted;
}

bool AddBookmark(std::string_view title, const Location& location) {
    if (!CheckTitle(title))
        return false;
    if (g_bookmarkList.size() == kMaxBookmarks) {
        if (!MayReplace(GetSortedBookmarks().front()))
            return false;
        DeleteBookmark(0);
    }
    g_bookmarkList.push_back(MakeLocationEntry(title, location));
    g_bookmarkList = GetSortedBookmarks();
    return true;
}

void DeleteBookmark(std::size_t index) {
    g_bookmarkList = GetSortedBookmarks();
    g_bookmarkList.erase(g_bookmarkList.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vexo
