// CBrowser's moves.
#include <algorithm>

#include "core/base/errors.h"
#include "core/browse/browser.h"
#include "core/browse/document_text.h"
#include "core/browse/figure_list.h"
#include "core/notes/history.h"
#include "core/search/search_state.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

void TellUnavailable() {
    GetPrompter().Tell("The document is not available.");
}

// The drug volume's last heading has no children: it stands for the tool.
bool IsInteractionEntry(const CVolume& volume, ItemNumber item) {
    return volume.GetNumber() == kDrugVolume && item == volume.GetRecordCount() - 2 &&
           volume.IsHeading(item);
}

// Follows first entries down to a record that is no heading. A heading without children has none:
// the record after it belongs to another level.
ItemNumber DescendToLeaf(const CVolume& volume, ItemNumber item) {
    for (int depth = 0; depth < kMaxTreeDepth && volume.IsHeading(item); ++depth)
        item = GetLevelStart(volume, item);
    return volume.IsHeading(item) ? kNoItem : item;
}

// The document or picture that opening `item` comes down to, or kNoItem.
ItemNumber ResolveLeaf(const CVolume& volume, ItemNumber item) {
    item = DescendToLeaf(volume, volume.ResolveAlias(DescendToLeaf(volume, item)));
    const bool usable = volume.IsValidItem(item) && IsItem(volume.GetOwnerEntry(item));
    return usable ? item : kNoItem;
}

// The level's first document if that lists the picture, else the one that it is attached to.
ItemNumber FindDocumentOfPicture(const CVolume& volume, ItemNumber picture) {
    const ItemNumber first = volume.GetFirstChild(volume.GetParent(picture));
    if (volume.GetNodeType(first) == NT_DOCUMENT &&
        FindFigure(BuildFigureList(volume, first), picture))
        return first;
    const ItemNumber owner = volume.GetOwnerEntry(picture);
    return volume.IsDocument(owner) ? owner : kNoItem;
}

// The nearest plain document on that side of `item` in the table, which title stepping falls back
// on where the reading order fails it: a first child that is an alias can lead the wrong way,
// which would trap the reader in a circle.
ItemNumber FindNearestDocument(const CVolume& volume, ItemNumber item, Direction direction) {
    const int step = direction == Direction::Forward ? 1 : -1;
    for (item += step; volume.IsValidItem(item); item += step) {
        if (volume.GetNodeType(item) == NT_DOCUMENT)
            return item;
    }
    return kNoItem;
}

// Makes the document the current hit if it is one.
void SelectHit(VolumeNumber volume, ItemNumber item) {
    const std::vector<SearchHit>& hits = g_pSearchState.m_pHits;
    const auto found = std::ranges::find_if(
        hits, [&](const SearchHit& hit) { return hit.volume == volume && hit.item == item; });
    if (found != hits.end())
        g_pSearchState.m_nCurHit = static_cast<int>(found - hits.begin());
}

}  // namespace

void CBrowser::ShowStartScreen() {
    const VolumeList& volumes = GetVolumes();
    if (volumes.empty())
        ReportErrorCode(ERR_NO_DATABASES);
    m_bHitShown = false;
    if (volumes.size() == 1)
        OpenVolume(*volumes.front());
    else
        FillLevel(nullptr, kNoItem);
}

void CBrowser::OpenVolume(CAnnotatedVolume& volume) {
    FillLevel(&volume, 0);
    m_host.OnVolumeOpened(volume);
}

void CBrowser::OpenEntry(int index) {
    if (index < 0 || index >= GetEntryCount())
        return;
    m_bHitShown = false;
    RememberLevelPlace(index);
    if (!m_pCurVolume) {
        OpenVolume(*GetVolumes()[index]);
        return;
    }

    const ItemNumber entry = m_level.GetAt(index);
    const NodeType type = m_pCurVolume->GetNodeType(entry);
    if (IsInteractionEntry(*m_pCurVolume, entry))
        m_host.OnInteractions();
    else if (IsImprintEntry(entry))
        OpenItem(m_pCurVolume->GetFirstChild(entry));
    else if (type & NT_HEADING)
        FillLevel(m_pCurVolume, entry);
    else if (type & (NT_GRAPHIC | NT_DOCUMENT))
        OpenItem(entry);
    else if (m_pCurVolume->HasChildren(entry))
        OpenItem(m_pCurVolume->GetChild(entry, 1));
}

void CBrowser::OpenItem(ItemNumber item) {
    const ItemNumber leaf = ResolveLeaf(*m_pCurVolume, item);
    if (!IsItem(leaf)) {
        TellUnavailable();
    } else if (m_pCurVolume->IsSubEntry(leaf)) {
        m_host.ShowPictures(*m_pCurVolume, leaf);
    } else {
        std::vector<ItemNumber> path = GetLevelPath();
        path.push_back(item);
        OpenDocument(std::move(path), leaf);
    }
}

void CBrowser::OpenDocument(std::vector<ItemNumber> path, ItemNumber document) {
    const int hit = g_pSearchState.m_nCurHit;
    SelectHit(m_pCurVolume->GetNumber(), document);
    if (!ShowDocument(*m_pCurVolume, std::move(path), document, 0, Arrival::ByContents))
        g_pSearchState.m_nCurHit = hit;
}

void CBrowser::RememberLevelPlace(int index) {
    const auto row = static_cast<std::size_t>(GetPathLength() - 1);
    const ItemNumber entry = m_pCurVolume ? m_level.GetAt(index) : GetVolumes()[index]->GetNumber();
    m_levelPlaces.resize(row);
    m_levelPlaces.push_back(
        {m_pCurVolume, GetCurrentLevelPosition(), entry, index, std::clamp(m_firstRow, 0, index)});
}

void CBrowser::GoUpToLevel(int pathRow) {
    if (pathRow < 0 || pathRow >= GetPathLength() - 1)
        return;
    // The row below the level's names the entry that the reader came from.
    const ItemNumber entry = pathRow == 0 ? m_pCurVolume->GetNumber() : m_path[pathRow - 1];
    if (pathRow == 0)
        OpenLevel(nullptr, kNoItem);
    else
        OpenLevel(m_pCurVolume, pathRow == 1 ? 0 : m_path[pathRow - 2]);
    ShowLevel(FindLevelPlace(pathRow, entry));
}

CBrowser::ListPlace CBrowser::FindLevelPlace(std::size_t pathRow, ItemNumber entry) const {
    const LevelPlace* kept = pathRow < m_levelPlaces.size() ? &m_levelPlaces[pathRow] : nullptr;
    if (kept && (kept->volume != m_pCurVolume || kept->heading != GetCurrentLevelPosition()))
        kept = nullptr;

    int index = -1;
    if (kept && kept->entry == entry) {
        index = kept->index;
    } else if (m_pCurVolume) {
        index = m_level.FindIndex(entry);
    } else {
        const auto found = std::ranges::find_if(
            GetVolumes(), [&](const auto& volume) { return volume->GetNumber() == entry; });
        index = found == GetVolumes().end() ? -1 : static_cast<int>(found - GetVolumes().begin());
    }
    if (index < 0)
        return {};
    // Another route may have led to another entry of the level: the list scrolls no further
    // from where the reader left it than it takes to show that one.
    const int firstRow = kept ? std::min(kept->firstRow, index) : index;
    return {.firstRow = firstRow, .selectedRow = index - firstRow};
}

void CBrowser::GoToHit(const Location& location) {
    GoTo(location, Arrival::ByHit);
}

void CBrowser::GoToLocation(const std::optional<Location>& location) {
    GoToHit(location.value_or(Location{}));
}

void CBrowser::GoToEntry(const std::optional<Location>& location) {
    GoTo(location.value_or(Location{}), Arrival::ByEntry);
}

bool CBrowser::GoTo(const Location& location, Arrival arrival) {
    CAnnotatedVolume* volume = FindVolume(location.volume);
    if (volume && IsInteractionEntry(*volume, location.item)) {
        m_host.OnInteractions();
        return false;
    }
    const ItemNumber leaf = volume ? ResolveLeaf(*volume, location.item) : kNoItem;
    if (!IsItem(leaf)) {
        TellUnavailable();
        return false;
    }

    const ItemNumber document =
        volume->IsSubEntry(leaf) ? FindDocumentOfPicture(*volume, leaf) : leaf;
    if (!IsItem(document)) {
        m_host.ShowPictures(*volume, leaf);
        return false;
    }
    // The reader returns to an index entry in its index; a hit or a link names the document,
    // which opens where it stands itself. The root is no entry of any index, whatever its flags
    // claim.
    const bool inIndex = (arrival == Arrival::ByEntry || arrival == Arrival::ByBack) &&
                         volume->IsValidItem(location.item) && volume->IsAlias(location.item) &&
                         document == leaf;
    if (!ShowDocument(*volume,
                      inIndex ? volume->GetPlacePath(location.item) : volume->GetLineage(document),
                      document, location.section, arrival))
        return false;
    if (const std::optional<std::size_t> figure = FindFigure(m_pFigureList, leaf))
        m_host.OpenPicture(m_pFigureList, *figure);
    return true;
}

void CBrowser::GoToPosition(VolumeNumber number, ItemNumber item, int firstRow, int selectedRow) {
    CAnnotatedVolume* volume = FindVolume(number);
    if (volume && volume->IsHeading(item))
        FillLevel(volume, item, firstRow, selectedRow);
    else
        GoToEntry(Location{number, item});
}

void CBrowser::GoToIndex(IndexPosition index) {
    const CAnnotatedVolume* volume = FindVolume(kDrugVolume);
    GoToPosition(kDrugVolume, volume ? volume->GetIndexPosition(index) : kNoItem);
}

void CBrowser::GoToTopic(int topic) {
    if (topic >= 0 && topic < std::ssize(m_topics))
        GoToHit({m_pCurVolume->GetNumber(), m_topics[topic]});
}

CBrowser::StepTarget CBrowser::FindStepTarget(Direction direction) const {
    if (!IsDocumentShown())
        return {};
    const CVolume& volume = *m_pCurVolume;
    const bool forward = direction == Direction::Forward;
    if (forward ? m_curPosition >= volume.GetSectionEnd()
                : m_curPosition <= volume.GetSectionStart())
        return {};

    // A sibling is opened as an entry of the level, so that an index's alias stays in the index.
    const ItemNumber sibling =
        forward ? volume.GetNextSibling(m_curPosition) : volume.GetPrevSibling(m_curPosition);
    if (volume.IsValidItem(sibling) && volume.IsDocument(ResolveLeaf(volume, sibling)) &&
        !volume.IsHeading(sibling))
        return {.item = sibling, .staysOnLevel = true};

    // Into the next level, where an index entry opens in its index as well.
    const ItemNumber entry = forward ? volume.GetNextInOrder(m_curPosition, Climb::ToPlace)
                                     : volume.GetPrevInOrder(m_curPosition, Climb::ToPlace);
    if (volume.IsValidItem(entry) && volume.IsDocument(ResolveLeaf(volume, entry)) &&
        (forward ? entry > m_curPosition : entry < m_curPosition))
        return {.item = entry};
    return {.item = FindNearestDocument(volume, m_curPosition, direction)};
}

bool CBrowser::CanStepTitle(Direction direction) const {
    return IsItem(FindStepTarget(direction).item);
}

void CBrowser::StepTitle(Direction direction) {
    const StepTarget target = FindStepTarget(direction);
    if (!IsItem(target.item))
        return;
    if (target.staysOnLevel)
        OpenItem(target.item);
    else
        OpenDocument(m_pCurVolume->GetPlacePath(target.item),
                     ResolveLeaf(*m_pCurVolume, target.item));
}

bool CBrowser::CanGoBack() const {
    return m_back.GetEntry() < g_historyList.size();
}

void CBrowser::OnBack() {
    if (!CanGoBack())
        return;
    // An entry that cannot be opened is passed all the same, so that it does not bar the way.
    const std::optional<Location> entry = ParseLocationEntry(g_historyList[m_back.GetEntry()]);
    if (!GoTo(entry.value_or(Location{}), Arrival::ByBack))
        m_back.Pass();
}

void CBrowser::GoToCurrentHit() {
    if (const SearchHit* hit = g_pSearchState.GetCurrentHit())
        GoToHit({hit->volume, hit->item});
}

bool CBrowser::CanStepHit(Direction direction) const {
    const int current = g_pSearchState.m_nCurHit;
    const auto count = std::ssize(g_pSearchState.m_pHits);
    if (direction == Direction::Backward)
        return count > 0 && current > 0;
    return count > 0 && (!m_bHitShown || current < count - 1);
}

void CBrowser::StepHit(Direction direction) {
    if (!CanStepHit(direction))
        return;
    int& current = g_pSearchState.m_nCurHit;
    if (m_bHitShown)
        current += direction == Direction::Forward ? 1 : -1;
    current = std::max(current, 0);
    GoToCurrentHit();
}

void CBrowser::FillLevel(CAnnotatedVolume* volume, ItemNumber heading, int firstRow,
                         int selectedRow) {
    OpenLevel(volume, heading);
    ShowLevel({.firstRow = firstRow, .selectedRow = selectedRow});
}

void CBrowser::OpenLevel(CAnnotatedVolume* volume, ItemNumber heading) {
    SetCurrentPosition(volume, heading);
    if (!volume)
        return;
    m_level = LevelRecord(*volume, heading);
    const ItemNumber first = m_level.GetAt(0);
    if (volume->GetNumber() == kDrugVolume && !volume->IsHeading(first))
        FillTopicCombo(first);
}

void CBrowser::ShowLevel(ListPlace place) {
    m_selected = place.firstRow + place.selectedRow;
    m_firstRow = place.firstRow;
    if (m_pCurVolume)
        FillTopicsOfSelection();
    m_host.OnLevelShown(place.firstRow, place.selectedRow);
}

bool CBrowser::ShowDocument(CAnnotatedVolume& volume, std::vector<ItemNumber> path,
                            ItemNumber document, int section, Arrival arrival) {
    // Damage can leave a document without a place in the book, such as one that only the root
    // claims to own.
    if (path.empty() || !volume.IsValidItem(document)) {
        TellUnavailable();
        return false;
    }
    const ItemNumber position = path.back();
    SetCurrentPosition(&volume, position, arrival == Arrival::ByBack);
    m_path = std::move(path);
    m_curPosition = position;
    m_document = document;
    m_bAddToHistory = arrival != Arrival::ByBack;
    m_bHitShown = arrival != Arrival::ByContents;
    m_pathIsMarked = arrival != Arrival::ByContents;
    m_pText = ReadDocumentText(volume, document);
    m_pFigureList = BuildFigureList(volume, document);
    volume.Remembered().section = section;
    if ((volume.GetNumber() == kPrimaryCareVolume && position >= 2) || IsDrugName(position))
        FillTopicCombo(GetLevelStart(volume, GetLevelHeading()));
    m_host.OnDocumentShown(section);
    return true;
}

void CBrowser::SetCurrentPosition(CAnnotatedVolume* volume, ItemNumber item, bool byBack) {
    const bool recorded = m_pCurVolume && m_bAddToHistory;
    if (recorded)
        AddToHistory(*m_pCurVolume, m_curPosition, m_pCurVolume->Remembered().section);
    if (byBack)
        m_back.CameBack(recorded);
    else
        m_back.Left(recorded);

    m_pCurVolume = volume;
    m_path = volume ? volume->GetLineage(item) : std::vector<ItemNumber>{};
    if (volume)
        volume->Remembered().item = item;
    m_curPosition = kNoItem;
    m_document = kNoItem;
    m_bAddToHistory = false;
    m_pathIsMarked = false;
    m_level = {};
    m_selected = -1;
    m_topics.clear();
    m_pText.clear();
    m_pFigureList.DeleteAll();
}

}  // namespace vexo
