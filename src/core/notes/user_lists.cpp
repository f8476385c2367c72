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

CUserLists::CUserLists() {
    Load("druvo.bmk", g_bookmarkList);
    Load("druvo.hst", g_historyList);
    Load("druvo.sch", g_pSearchState.m_pRecentStatements);
}

void CUserLists::Load(std::string_view name, std::vector<std::string>& list) {
    list.clear();
    const std::optional<std::string> path = GetUserFilePath(name);
    if (!path)
        return;
    CBufferedFile file(*path, OpenMode::UpdateOrCreate);
    while (list.size() < kMaxListEntries) {
        std::string entry = file.ReadString(kMaxListEntry);
        if (entry.find('|') == std::string::npos)
            break;
        list.push_back(std::move(entry));
    }
    m_files.push_back({*path, &list, list});
}

void CUserLists::Save() {
    for (auto& [path, list, stored] : m_files) {
        if (*list == stored)
            continue;
        std::string bytes;
        for (const std::string& entry : *list)
            bytes.append(entry).push_back('\0');
        if (ReplaceFile(path, bytes))
            stored = *list;
        else
            GetPrompter().Tell(GetErrorMessage(ERR_FILE_WRITE, path));
    }
}

}  // namespace vexo
