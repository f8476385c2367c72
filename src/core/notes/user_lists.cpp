#include "core/notes/user_lists.h"

#include "core/base/errors.h"
#include "core/notes/history.h"
#include "core/search/search_state.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

// More than anyone could have made: what goes on beyond this is damage.
constexpr std::size_t kMaxListEntries = 100'000;

}  // namespace

bool WriteUserList(std::string_view name, const std::vector<std::string>& list) {
    const std::optional<std::string> path = GetUserFilePath(name);
    if (!path)
        return true;
    std::string bytes;
    for (const std::string& entry : list)
        bytes.append(entry).push_back('\0');
    if (ReplaceFile(*path, bytes))
        return true;
    GetPrompter().Tell(GetErrorMessage(ERR_FILE_WRITE, *path));
    return false;
}

CUserLists::CUserLists() {
    (void)Load(kBookmarkFile, g_bookmarkList);
    Keep("druvo.hst", g_historyList);
    Keep("druvo.sch", g_pSearchState.m_pRecentStatements);
}

void CUserLists::Keep(std::string_view name, std::vector<std::string>& list) {
    if (Load(name, list))
        m_files.push_back({std::string(name), &list, list});
}

bool CUserLists::Load(std::string_view name, std::vector<std::string>& list) {
    list.clear();
    const std::optional<std::string> path = GetUserFilePath(name);
    if (!path)
        return false;
    CBufferedFile file(*path, OpenMode::UpdateOrCreate);
    while (list.size() < kMaxListEntries) {
        std::string entry = file.ReadString(kMaxListEntry);
        if (entry.find('|') == std::string::npos)
            break;
        list.push_back(std::move(entry));
    }
    return true;
}

void CUserLists::Save() {
    for (auto& [name, list, stored] : m_files) {
        if (*list != stored && WriteUserList(name, *list))
            stored = *list;
    }
}

}  // namespace vexo
