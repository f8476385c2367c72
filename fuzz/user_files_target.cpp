// The input is the two ini files and the three list files.
#include "core/base/settings.h"
#include "core/notes/bookmarks.h"
#include "core/notes/history.h"
#include "core/notes/user_lists.h"
#include "core/search/search_parameters.h"
#include "fuzz/fuzz_target.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

constexpr auto kFiles = std::to_array<std::string_view>(
    {g_strUserIni, g_strMainIni, "druvo.bmk", "druvo.hst", "druvo.sch"});

void UseSettings() {
    LoadDisplayPreferences();
    const int fontSize = g_fontSize;
    const std::optional<std::string> skipTitles = ReadPreference(kSkipTitlesKey);
    // The color is stored as silver, then the variable alone is set to black. Only a load that
    // really reads the stored value can bring silver back.
    SetColor(ColorRole::Text, kSilver);
    g_textColor = kBlack;
    LoadDisplayPreferences();
    Require(g_textColor == kSilver, "a stored preference comes back");
    // Compares with the values read before the change: storing one preference must not disturb the
    // others, however odd the file from the input is.
    Require(g_fontSize == fontSize && ReadPreference(kSkipTitlesKey) == skipTitles,
            "the other preferences stay");

    Use(NormalizeDataLocation(ReadDataLocation()), ProbeDataFile("cmb.dcr"));
    WriteDataLocation("disc");
    Require(ReadDataLocation() == "disc", "a stored data location comes back");
}

void UseLists() {
    // The constructor fills the global lists from the files, so it has to come before the loops
    // over them.
    CUserLists lists;
    for (const std::string& entry : g_historyList)
        Use(ParseLocationEntry(entry));
    for (const std::string& record : g_pSearchState.m_pRecentStatements) {
        const RecentStatement recent = ParseRecentStatement(record);
        // Compares the parsed statements and not the records, because formatting may write a
        // damaged record differently from how it came in.
        Require(ParseRecentStatement(FormatRecentStatement(recent)) == recent,
                "a statement is remembered as it was read");
    }

    for (const std::string& entry : GetSortedBookmarks())
        Use(GetEntryTitle(entry));
    Use(AddBookmark("New", {kDrugVolume, 1}));
    // Copied after the addition, whether or not that succeeded. The copy is needed because
    // constructing the second object below loads the global list again.
    const std::vector<std::string> bookmarks = g_bookmarkList;
    lists.Save();
    const CUserLists reloaded;
    Require(g_bookmarkList == bookmarks, "stored bookmarks come back");
}

void Fuzz(std::string_view input) {
    // The rest of the input is ignored, as this target has no script.
    UnpackFiles(input, kFiles);
    UseSettings();
    UseLists();
}

Inputs Seeds() {
    LoadDisplayPreferences();
    WritePreferences({{kSkipTitlesKey, "\"TRUE\""}});
    WriteDataLocation("d:\\Disc\\");
    CUserLists lists;
    // Both lists get the same two entries, one of them with a bar in its title.
    g_bookmarkList = g_historyList = {MakeLocationEntry("Dose", {kDrugVolume, 40, 2}),
                                      MakeLocationEntry("a|b", {kAbstractsVolume, 3})};
    g_pSearchState.m_pRecentStatements = {FormatRecentStatement({"dose or risk"})};
    // PackFiles takes what is on disk, so the lists have to be saved first.
    lists.Save();
    return {PackFiles("", kFiles)};
}

}  // namespace

const FuzzTarget kUserFilesTarget{"user_files", Fuzz, Seeds};

}  // namespace vexo::fuzz
