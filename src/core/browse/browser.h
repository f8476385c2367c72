#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/browse/back_cursor.h"
#include "core/browse/level.h"
#include "core/notes/location_entry.h"
#include "core/notes/save_list.h"
#include "core/volume/catalog.h"

namespace vexo {

// What a move of the browser asks of the windows.
class BrowserHost {
public:
    virtual ~BrowserHost() = default;

    // The selected row counts from the first.
    virtual void OnLevelShown(int firstRow, int selectedRow) = 0;
    virtual void OnDocumentShown(int section) = 0;
    virtual void OnVolumeOpened(CAnnotatedVolume& volume) = 0;
    // In a window of its own.
    virtual void OpenPicture(const CSaveList& figures, std::size_t index) = 0;
    // Modally.
    virtual void ShowPictures(CAnnotatedVolume& volume, ItemNumber first) = 0;
    virtual void OnInteractions() = 0;
};

// What a row stands for, which decides its icon.
enum class RowKind { Heading, MarkedHeading, Document, Volume, Other };

struct BrowserRow {
    // Document text.
    std::string title;
    RowKind kind = RowKind::Heading;
    VolumeNumber volume = 0;
    bool hasNote = false;
};

enum class Direction { Forward, Backward };

// Where the reader is: at the list of volumes, at a level of one volume, or in a document. The path
// leads there: the program, the volume, then the headings and at last the document. The catalogue
// must be open for as long as the browser lives.
class CBrowser {
public:
    explicit CBrowser(BrowserHost& host) : m_host(host) {}

    // --- The place

    // Null at the list of volumes.
    [[nodiscard]] CAnnotatedVolume* GetCurrentVolume() const { return m_pCurVolume; }
    // The item of the path that the document is shown for, or kNoItem. An index lists aliases, and
    // one opened from its level stays the position: it steps among its siblings.
    [[nodiscard]] ItemNumber GetCurrentPosition() const { return m_curPosition; }
    [[nodiscard]] bool IsDocumentShown() const { return m_curPosition != kNoItem; }
    // The item of the last path row: 0 for a volume, kNoItem for the program.
    [[nodiscard]] ItemNumber GetCurrentLevelPosition() const;
    // The position, or else the document selected in the level, or kNoItem. It may be an alias.
    [[nodiscard]] ItemNumber GetChosenDocument() const;
    // The heading of the level where the chosen document was found: 0 for the volume's top level.
    [[nodiscard]] ItemNumber GetChosenLevel() const;

    [[nodiscard]] int GetPathLength() const;
    [[nodiscard]] BrowserRow GetPathRow(int row) const;
    // Whether the path leads through that index of the drug volume.
    [[nodiscard]] bool IsInIndex(IndexPosition index) const;

    // --- The level; it is empty while a document is shown

    [[nodiscard]] int GetEntryCount() const;
    [[nodiscard]] BrowserRow GetEntryRow(int index) const;
    // Reads ahead a little, for idle moments; false when there is nothing left to read.
    bool FillMoreRows() const { return m_level.FillMoreRows(); }
    // An index of -1 selects nothing. The first row is the entry at the top of the list, which a
    // climb back to this level shows there again.
    void SelectEntry(int index, int firstRow);
    [[nodiscard]] bool OffersSubheadingSearch() const;
    struct ListPlace {
        int firstRow = 0;
        int selectedRow = 0;
        bool operator==(const ListPlace&) const = default;
    };
    // An entry with this title on the top row; else the one before which it would stand, under the
    // entry before it.
    [[nodiscard]] ListPlace FindSubheading(std::string_view text) const;

    struct PopupSource {
        CAnnotatedVolume* volume;
        ItemNumber heading;
    };
    // What an entry's drill-down menu lists; only volumes and the drug volume's headings have one.
    [[nodiscard]] std::optional<PopupSource> GetPopupSource(int index) const;

    // --- The document

    [[nodiscard]] const std::string& GetText() const { return m_pText; }
    // The same under a line that names it, for the split pane.
    [[nodiscard]] std::string GetTitledText() const;
    [[nodiscard]] const CSaveList& GetFigureList() const { return m_pFigureList; }
    // The history and the volume remember the section at the top of the pane.
    void SetTopSection(int section);
    // Reads the document's text again, with the marks of the search as it is now.
    void RemarkText();

    // --- Topics: the siblings of the document, or the topics of the selected drug

    [[nodiscard]] const std::vector<ItemNumber>& GetTopics() const { return m_topics; }
    // Plain text.
    [[nodiscard]] std::string GetTopicTitle(int topic) const;
    [[nodiscard]] int GetCurrentTopic() const;
    // For when the selection has come to rest.
    void FillTopicsOfSelection();

    // --- Pictures of the document, or of the selected entry

    [[nodiscard]] bool HasPictures() const;
    // Shows an imprint entry's picture at once and returns nothing; else returns the choice.
    [[nodiscard]] CSaveList OpenOrListPictures();
    [[nodiscard]] bool HasStructure() const;
    void OpenStructure();

    // --- Moves. One that leads nowhere says so and changes nothing.

    // Fatal when there is no volume.
    void ShowStartScreen();
    void OpenEntry(int index);
    // The level of that row, with the entry that the reader came from selected.
    void GoUpToLevel(int pathRow);
    // A heading opens its first document; a picture opens over the document that it belongs to.
    void GoToHit(const Location& location);
    // For what a link gave, which may have been unreadable: it names the document, which opens
    // under its own ancestors as a hit does.
    void GoToLocation(const std::optional<Location>& location);
    // For a place that the reader kept or picked: an entry of the history or of the bookmarks, of
    // the drill-down menu, or a volume's remembered place. An index entry opens inside its index,
    // as Back opens it.
    void GoToEntry(const std::optional<Location>& location);
    // A heading opens as a level.
    void GoToPosition(VolumeNumber number, ItemNumber item, int firstRow = 0, int selectedRow = 0);
    void GoToIndex(IndexPosition index);
    void GoToTopic(int topic);

    [[nodiscard]] bool CanStepTitle(Direction direction) const;
    void StepTitle(Direction direction);

    [[nodiscard]] bool CanGoBack() const;
    void OnBack();

    void GoToCurrentHit();
    [[nodiscard]] bool CanStepHit(Direction direction) const;
    // Opens the current hit itself when the reader has wandered off by the contents.
    void StepHit(Direction direction);

private:
    // ByEntry and ByBack open an index entry where it is listed; the others its document.
    enum class Arrival { ByContents, ByHit, ByEntry, ByBack };

    [[nodiscard]] BrowserRow DescribeItem(ItemNumber item) const;
    [[nodiscard]] bool IsImprintEntry(ItemNumber item) const;
    [[nodiscard]] bool IsDrugName(ItemNumber item) const;
    [[nodiscard]] ItemNumber GetPictureOwner() const;
    [[nodiscard]] ItemNumber GetLevelHeading() const;
    [[nodiscard]] std::vector<ItemNumber> GetLevelPath() const;
    struct StepTarget {
        ItemNumber item = kNoItem;
        bool staysOnLevel = false;
    };
    [[nodiscard]] StepTarget FindStepTarget(Direction direction) const;
    void FillTopicCombo(ItemNumber first);

    void OpenVolume(CAnnotatedVolume& volume);
    // An entry of the level, which becomes the last row of the path.
    void OpenItem(ItemNumber item);
    void OpenDocument(std::vector<ItemNumber> path, ItemNumber document);
    // False when no document came to be shown.
    bool GoTo(const Location& location, Arrival arrival);
    void FillLevel(CAnnotatedVolume* volume, ItemNumber heading, int firstRow = 0,
                   int selectedRow = 0);
    // The two halves of FillLevel: the level becomes the place, then it is shown.
    void OpenLevel(CAnnotatedVolume* volume, ItemNumber heading);
    void ShowLevel(ListPlace place);
    // Kept as the reader goes down from the level shown by entry `index`.
    void RememberLevelPlace(int index);
    // Where the entry stands in the level shown, with the top row that the reader left there.
    [[nodiscard]] ListPlace FindLevelPlace(std::size_t pathRow, ItemNumber entry) const;
    // The path leads to the position; the document is what it stands for. False, and nothing
    // changed, when there is no path.
    bool ShowDocument(CAnnotatedVolume& volume, std::vector<ItemNumber> path, ItemNumber document,
                      int section, Arrival arrival);
    // Records the document being left and forgets all that belonged to the old place.
    void SetCurrentPosition(CAnnotatedVolume* volume, ItemNumber item, bool byBack = false);

    BrowserHost& m_host;
    CAnnotatedVolume* m_pCurVolume = nullptr;
    // The path below the volume.
    std::vector<ItemNumber> m_path;
    bool m_pathIsMarked = false;

    LevelRecord m_level;
    int m_selected = -1;
    int m_firstRow = 0;
    // Where the reader stood in each level that the path leads down through. An entry applies to
    // its level alone: the path may have been rebuilt since by another route.
    struct LevelPlace {
        // Null, with the volume's number as the entry, for the list of volumes.
        const CAnnotatedVolume* volume = nullptr;
        ItemNumber heading = kNoItem;
        ItemNumber entry = kNoItem;
        int index = 0;
        int firstRow = 0;
    };
    // By the path row of the level.
    std::vector<LevelPlace> m_levelPlaces;
    std::vector<ItemNumber> m_topics;

    ItemNumber m_curPosition = kNoItem;
    // What the position stands for: the document whose text, pictures and note are shown.
    ItemNumber m_document = kNoItem;
    std::string m_pText;
    CSaveList m_pFigureList;
    bool m_bAddToHistory = false;
    bool m_bHitShown = false;
    CBackCursor m_back;
};

}  // namespace vexo
