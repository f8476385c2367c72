#pragma once

#include <string>
#include <vector>

namespace vexo {

// Location entries under the titles that the user gave them.
inline std::vector<std::string> g_bookmarkList;

// Ties the bookmarks, the history and the recent search statements to their files, druvo.bmk,
// druvo.hst and druvo.sch. A file is a run of NUL-terminated entries, each holding a '|'.
class CUserLists {
public:
    // Fills the three lists. A missing file is created; one that cannot be opened is fatal.
    CUserLists();

    // Rewrites the files whose lists have changed. A failure is shown and leaves that file as it
    // was.
    void Save();

private:
    struct ListFile {
        std::string path;
        std::vector<std::string>* list;
        std::vector<std::string> stored;
    };

    void Load(std::string_view name, std::vector<std::string>& list);

    std::vector<ListFile> m_files;
};

}  // namespace vexo
