// The help window. There is one, and it stays usable beside modal dialogs.
#pragma once

namespace vexo {

enum class HelpContext {
    Contents = 0,
    UsingHelp = 1,
    Print = 10200,
    PrintList = 10210,
    Save = 10240,
    SaveList = 10250,
    Search = 10260,
    SearchResults = 10270,
    Notes = 12000,
    History = 12040,
    Bookmarks = 12100,
    PrintSetup = 28681,
    InteractionTool = 60000,
};

void ShowHelpContext(HelpContext context);
void ShowHelpContents();
void ShowHelpOnHelp();

// Opens the list of keywords.
void ShowHelpSearch();

}  // namespace vexo
