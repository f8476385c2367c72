// The program's commands, by the numbers of their menu items, and the view's controls by theirs.
#pragma once

#include <optional>

#include <QString>

#include "ui/toolkit/help.h"

namespace vexo {

enum class Command {
    AboutDruvo = 1,
    FirstDrugTopic = 501,
    FirstSearchColor = 600,
    FirstDrugColor = 610,
    FirstTextColor = 620,
    FirstBackColor = 630,
    FirstFontSize = 700,
    CopyAll = 32771,
    Notepad = 32785,
    Save = 32791,
    SaveList = 32794,
    PrintList = 32795,
    HelpSearch = 32797,
    Notes = 32800,
    Search = 32802,
    Results = 32803,
    NextHit = 32804,
    PrevHit = 32805,
    NextWord = 32806,
    PrevWord = 32807,
    Back = 32808,
    History = 32809,
    Bookmark = 32810,
    ButtonBars = 32811,
    Interactions = 32812,
    DrugNames = 32813,
    Keywords = 32814,
    Split = 32816,
    Pictures = 32817,
    FirstWindow = 32818,
    Cascade = 32823,
    CloseAllWindows = 32825,
    Hierarchy = 32826,
    PrevInteraction = 32828,
    NextInteraction = 32829,
    NavigatorBar = 32830,
    ClearInteractions = 32831,
    ClearSearch = 32832,
    PharmacologicClass = 32836,
    TherapeuticClass = 32837,
    Indications = 32838,
    Imprints = 32839,
    Copy = 32840,
    DefaultColors = 32883,
    TitleGraphics = 32889,
    Structure = 32892,
    PrintSetup = 57606,
    Print = 57607,
    About = 57664,
    Exit = 57665,
    HelpContents = 57666,
    HelpOnHelp = 57667,
    ContextHelp = 57668,
};

// A member of a numbered run, such as the drug topics.
constexpr Command operator+(Command first, int offset) {
    return static_cast<Command>(static_cast<int>(first) + offset);
}

// The offset of `command` in such a run, if it lies in it.
constexpr std::optional<int> FindInRun(Command command, Command first, int count) {
    const int offset = static_cast<int>(command) - static_cast<int>(first);
    return offset >= 0 && offset < count ? std::optional(offset) : std::nullopt;
}

constexpr int kMaxDrugTopics = 20;

// What the status bar says while the command's item or button is under the cursor; may be empty.
[[nodiscard]] QString GetPrompt(Command command);

[[nodiscard]] HelpContext GetHelpContext(Command command);

enum BrowseControl : int {
    kSearchButton = 103,
    kResultsButton = 104,
    kContentsList = 107,
    kPicturesButton = 109,
    kNextHitButton = 114,
    kPrevHitButton = 115,
    kPrintButton = 118,
    kNextTitleButton = 119,
    kPrevTitleButton = 120,
    kSaveButton = 121,
    kBackButton = 122,
    kHistoryButton = 123,
    kNotesButton = 124,
    kBookmarkButton = 125,
    kHierarchyButton = 126,
    kSplitButton = 127,
    kInteractionsButton = 128,
    kDrugNamesButton = 129,
    kIndexButton = 130,
    kMainPane = 132,
    kKeywordsButton = 133,
    kPharmacologicButton = 134,
    kSplitPane = 135,
    kTherapeuticButton = 136,
    kImprintsButton = 137,
    kSubheadingEdit = 138,
    kMedlineButton = 139,
    kIndicationsButton = 140,
    kPathList = 141,
    kPrevWordButton = 142,
    kNextWordButton = 143,
    kOrvelButton = 144,
    kDruvoButton = 145,
    kLabValuesButton = 146,
    kOrvelIndexButton = 147,
    kTopicCombo = 187,
    kTopicLabel = 191,
};

}  // namespace vexo
