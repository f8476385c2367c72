/*
 * Maps a command to its status bar prompt and to its help context, with one stateless switch for
 * each. Both have a default, so a command without a case still gets an answer: an empty prompt, or
 * the general help contents. For the same reason a newly added command compiles without a case
 * here and quietly takes those fallbacks.
 */
#include "ui/browse/commands.h"

namespace vexo {

// The button bars pass this text to each button they create with a command, so a prompt changed
// here changes there too.
QString GetPrompt(Command command) {
    switch (command) {
        using enum Command;
        case Notepad: return "Open a text editor";
        case Save: return "Save text to a file";
        case Print: return "Print selection or topic";
        case PrintSetup: return "Change the printer and printing options";
        case Exit: return "Quit this program";
        case Copy: return "Copy the selected text to the clipboard";
        case CopyAll: return "Copy the entire text window to the clipboard";
        case SaveList: return "Save text marked for save later";
        case PrintList: return "Print text marked for print later";
        case Notes: return "Annotate a document";
        case Search: return "Search for words or authors";
        case Results: return "Review the results of the previous search";
        case NextHit: return "Go the next document matching the search";
        case PrevHit: return "Go to the previous document matching the search";
        case NextWord: return "Go to the next word in this document matching the search";
        case PrevWord: return "Go the the previous word in this document matching the search";
        case ClearSearch: return "Clear the word search of all search words";
        case Back: return "Go to the previous document";
        case History: return "View a list of previously viewed documents";
        case Bookmark: return "Mark a document for easy retrieval later";
        case ButtonBars: return "Show or hide the button bar";
        case Hierarchy: return "Show or hide the hierarchy";
        case Pictures: return "View pictures or tables";
        case Split: return "Split or unsplit the text window";
        case Cascade: return "Arrange picture or table windows in cascade";
        case CloseAllWindows: return "Close all picture or table windows";
        case DefaultColors: return "Reset all colors to default values";
        case TitleGraphics:
            return "Show or hide the logo at start-up and the title graphics of the volumes";
        case HelpContents: return "List Help topics";
        case HelpSearch: return "Search help for a keyword";
        case HelpOnHelp: return "Display instructions about how to use help";
        case About: return "Display program information, version number and copyright";
        case DrugNames: return "Go to alphabetical list of generic and trade names";
        case Keywords: return "Go to the keyword index";
        case PharmacologicClass: return "Drugs listed by pharmacologic class";
        case TherapeuticClass: return "Drugs listed by therapeutic class";
        case Indications: return "Drugs listed by indications";
        case Imprints: return "Drugs listed by imprint codes";
        case Interactions: return "Go to the Drug Interaction Tool";
        case PrevInteraction: return "Go to the previous drug interaction";
        case NextInteraction: return "Go to the next drug interaction";
        case NavigatorBar: return "Show or hide the drug interactions toolbar";
        case ClearInteractions: return "Clear all drugs from the drug interactions search";
        // Members of numbered runs end here, as they have no names of their own: FirstDrugTopic +
        // 3 is 504, which matches no case and gives an empty string.
        default: return {};
    }
}

// Several commands may share one context, so the result can't be turned back into a command.
HelpContext GetHelpContext(Command command) {
    switch (command) {
        using enum Command;
        case Save: return HelpContext::Save;
        case SaveList: return HelpContext::SaveList;
        case Print: return HelpContext::Print;
        case PrintList: return HelpContext::PrintList;
        case PrintSetup: return HelpContext::PrintSetup;
        case Notes: return HelpContext::Notes;
        case Bookmark: return HelpContext::Bookmarks;
        // Stacked labels share the return below them, so a label inserted between them joins that
        // group.
        case Back:
        case History: return HelpContext::History;
        case Search:
        case ClearSearch: return HelpContext::Search;
        // Stepping through hits and words belongs with the results, while clearing the search goes
        // with the search itself.
        case Results:
        case NextHit:
        case PrevHit:
        case NextWord:
        case PrevWord: return HelpContext::SearchResults;
        case Interactions: return HelpContext::InteractionTool;
        // Callers get a usable context for any value, including run members such as 504 and
        // commands without a case, such as Split.
        default: return HelpContext::Contents;
    }
}

}  // namespace vexo
