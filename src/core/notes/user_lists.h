#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Location entries under the titles that the user gave them.
inline std::vector<std::string> g_bookmarkList;

constexpr std::string_view kBookmarkFile = "druvo.bmk";

// Replaces the user's file of that name with the list, wholly or not at all. A failure is shown.
// Without a user directory there is nothing to write, and that is no failure.
[[nodiscard]] bool WriteUserList(std::string_view name, const std::vector<std::string>& list);

// Ties the bookmarks, the history and the recent search statements to their files, druvo.bmk,
// druvo.hst and druvo.sch. A file is a run of NUL-terminated entries, each holding a '|'.
class CUserLists {
public:
    // Fills the three lists. A missing file is created; one that cannot be opened is fatal.
    CUserLists();

    // Rewrites the files of the history and the statements when their lists have changed. A
    // failure is shown and leaves that file as it was. The bookmarks are written as they change.
    void Save();

private:
    struct ListFile {
        std::string name;
        std::vector<std::string>* list;
        std::vector<std::string> stored;
    };

    // False when there is no user directory to read from.
    [[nodiscard]] static bool Load(std::string_view name, std::vector<std::string>& list);
    // Loads the list, to be written by Save.
    void Keep(std::string_view name, std::vector<std::string>& list);

    std::vector<ListFile> m_files;
};

}  // namespace vexo
