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

// The document or picture that opening `item` comes down to, or kNoItem.
ItemNumber ResolveLeaf(const CVolume& volume, ItemNumber item) {
    item = volume.GetFirstLeaf(volume.ResolveAlias(volume.GetFirstLeaf(item)));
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
        SelectHit(m_pCurVolume->GetNumber(), leaf);
        ShowDocument(*m_pCurVolume, leaf, 0, Arrival::ByContents);
    }
}

void CBrowser::GoUpToLevel(int pathRow) {
    if (pathRow < 0 || pathRow >= GetPathLength() - 1)
        return;
    if (pathRow == 0)
        FillLevel(nullptr, kNoItem);
    else
        FillLevel(m_pCurVolume, pathRow == 1 ? 0 : m_path[pathRow - 2]);
}

void CBrowser::GoToHit(const Location& location) {
    GoTo(location, Arrival::ByHit);
}

void CBrowser::GoToLocation(const std::optional<Location>& location) {
    GoToHit(location.value_or(Location{}));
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
    ShowDocument(*volume, document, location.section, arrival);
    if (const std::optional<std::size_t> figure = FindFigure(m_pFigureList, leaf))
        m_host.OpenPicture(m_pFigureList, *figure);
    return true;
}

void CBrowser::GoToPosition(VolumeNumber number, ItemNumber item, int firstRow, int selectedRow) {
    CAnnotatedVolume* volume = FindVolume(number);
    if (volume && volume->IsHeading(item))
        FillLevel(volume, item, firstRow, selectedRow);
    else
        GoToHit({number, item});
}

void CBrowser::GoToIndex(IndexPosition index) {
    const CAnnotatedVolume* volume = FindVolume(kDrugVolume);
    GoToPosition(kDrugVolume, volume ? volume->GetIndexPosition(index) : kNoItem);
}

void CBrowser::GoToTopic(int topic) {
    if (topic >= 0 && topic < std::ssize(m_topics))
        GoToHit({m_pCurVolume->GetNumber(), m_topics[topic]});
}

ItemNumber CBrowser::FindStepTarget(Direction direction) const {
    if (!IsDocumentShown())
        return kNoItem;
    const CVolume& volume = *m_pCurVolume;
    const bool forward = direction == Direction::Forward;
    if (forward ? m_curPosition >= volume.GetSectionEnd()
                : m_curPosition <= volume.GetSectionStart())
        return kNoItem;

    const ItemNumber leaf = ResolveLeaf(volume, forward ? volume.GetNextInOrder(m_curPosition)
                                                        : volume.GetPrevInOrder(m_curPosition));
    if (volume.IsDocument(leaf) && (forward ? leaf > m_curPosition : leaf < m_curPosition))
        return leaf;

    // An alias that leads the wrong way would trap the reader in a circle: take the nearest
    // document.
    const int step = forward ? 1 : -1;
    for (ItemNumber item = m_curPosition + step; volume.IsValidItem(item); item += step) {
        if (volume.GetNodeType(item) == NT_DOCUMENT)
            return item;
    }
    return kNoItem;
}

bool CBrowser::CanStepTitle(Direction direction) const {
    return IsItem(FindStepTarget(direction));
}

void CBrowser::StepTitle(Direction direction) {
    if (const ItemNumber target = FindStepTarget(direction); IsItem(target))
        OpenItem(target);
}

std::size_t CBrowser::GetBackEntry() const {
    const bool cameBack = IsDocumentShown() && !m_bAddToHistory;
    return m_historyPos + (cameBack ? 1 : 0);
}

bool CBrowser::CanGoBack() const {
    return GetBackEntry() < g_historyList.size();
}

void CBrowser::OnBack() {
    if (!CanGoBack())
        return;
    const std::size_t entry = GetBackEntry();
    // An entry that cannot be opened is passed all the same, so that it does not bar the way.
    if (!GoTo(ParseLocationEntry(g_historyList[entry]).value_or(Location{}), Arrival::ByBack))
        ++m_historyPos;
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
    SetCurrentPosition(volume, heading);
    if (volume) {
        m_level = LevelRecord(*volume, heading);
        const ItemNumber first = m_level.GetAt(0);
        if (volume->GetNumber() == kDrugVolume && !volume->IsHeading(first))
            FillTopicCombo(first);
        m_selected = firstRow + selectedRow;
        FillTopicsOfSelection();
    }
    m_host.OnLevelShown(firstRow, selectedRow);
}

void CBrowser::ShowDocument(CAnnotatedVolume& volume, ItemNumber item, int section,
                            Arrival arrival) {
    // Recording the document being left moves every entry down by one.
    const std::size_t backEntry = GetBackEntry() + (m_bAddToHistory ? 1 : 0);
    SetCurrentPosition(&volume, item);
    if (arrival == Arrival::ByBack)
        m_historyPos = backEntry;
    m_curPosition = item;
    m_bAddToHistory = arrival != Arrival::ByBack;
    m_bHitShown = arrival != Arrival::ByContents;
    m_pathIsMarked = arrival != Arrival::ByContents;
    m_pText = ReadDocumentText(volume, item);
    m_pFigureList = BuildFigureList(volume, item);
    volume.Remembered().section = section;
    if ((volume.GetNumber() == kPrimaryCareVolume && item >= 2) || IsDrugName(item))
        FillTopicCombo(volume.GetFirstChild(volume.GetParent(item)));
    m_host.OnDocumentShown(section);
}

void CBrowser::SetCurrentPosition(CAnnotatedVolume* volume, ItemNumber item) {
    if (m_pCurVolume && m_bAddToHistory) {
        AddToHistory(*m_pCurVolume, m_curPosition, m_pCurVolume->Remembered().section);
        m_historyPos = 0;
    }
    m_pCurVolume = volume;
    m_path = volume ? volume->GetLineage(item) : std::vector<ItemNumber>{};
    if (volume)
        volume->Remembered().item = item;
    m_curPosition = kNoItem;
    m_bAddToHistory = false;
    m_pathIsMarked = false;
    m_level = {};
    m_selected = -1;
    m_topics.clear();
    m_pText.clear();
    m_pFigureList.DeleteAll();
}

}  // namespace vexo
