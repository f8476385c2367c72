// What CBrowser knows about the current place. Its moves are in browser_navigation.cpp.
#include "core/browse/browser.h"

#include <algorithm>

#include "core/browse/document_text.h"
#include "core/browse/figure_list.h"
#include "core/text/plain_text.h"

namespace vexo {
namespace {

constexpr int kRowsAboveItems = 2;  // the program and the volume
constexpr int kLongestLevelWithoutSearch = 50;

BrowserRow DescribeVolume(const CVolume& volume) {
    return {volume.GetName(), RowKind::Volume, volume.GetNumber()};
}

// The order of the tests decides for a type with several bits: document or graphic comes before
// heading, and a marked heading before a plain one.
RowKind KindOf(NodeType type) {
    if (type & (NT_DOCUMENT | NT_GRAPHIC))
        return RowKind::Document;
    if (type & NT_HEADMARK)
        return RowKind::MarkedHeading;
    return type & NT_HEADING ? RowKind::Heading : RowKind::Other;
}

}  // namespace

ItemNumber CBrowser::GetCurrentLevelPosition() const {
    if (!m_pCurVolume)
        return kNoItem;
    return m_path.empty() ? 0 : m_path.back();
}

// At the list of volumes the position is kNoItem, which is returned as it is. In a level an alias
// is judged by its target, but the alias itself is returned, so that the caller keeps its place in
// the index.
ItemNumber CBrowser::GetChosenDocument() const {
    if (!m_pCurVolume || IsDocumentShown())
        return m_curPosition;
    const ItemNumber entry = m_level.GetAt(m_selected);
    return m_pCurVolume->IsDocument(m_pCurVolume->ResolveAlias(entry)) ? entry : kNoItem;
}

ItemNumber CBrowser::GetChosenLevel() const {
    if (!IsItem(GetChosenDocument()))
        return kNoItem;
    return IsDocumentShown() ? GetLevelHeading() : GetCurrentLevelPosition();
}

// For a shown document, whose own item ends the path: {5, 12, 40} gives 12, and {40} gives 0, the
// top level.
ItemNumber CBrowser::GetLevelHeading() const {
    return m_path.size() < 2 ? 0 : m_path[m_path.size() - 2];
}

std::vector<ItemNumber> CBrowser::GetLevelPath() const {
    if (!IsDocumentShown())
        return m_path;
    return {m_path.begin(), m_path.end() - 1};
}

int CBrowser::GetPathLength() const {
    return m_pCurVolume ? kRowsAboveItems + static_cast<int>(m_path.size()) : 1;
}

// The row must be below GetPathLength, since row 1 uses the volume without a test. With the path
// {5, 12} there are four rows, and row 3 describes item 12.
BrowserRow CBrowser::GetPathRow(int row) const {
    if (row == 0)
        return {"VEXO - Vexorium"};
    if (row == 1)
        return DescribeVolume(*m_pCurVolume);
    BrowserRow described = DescribeItem(m_path.at(row - kRowsAboveItems));
    if (m_pathIsMarked)
        described.title = MarkCurrentSearch(described.title);
    return described;
}

// A path exists only inside a volume, so testing it first also keeps the null volume from being
// used.
bool CBrowser::IsInIndex(IndexPosition index) const {
    return !m_path.empty() && m_path.front() == m_pCurVolume->GetIndexPosition(index);
}

int CBrowser::GetEntryCount() const {
    return m_pCurVolume ? m_level.GetCount() : static_cast<int>(GetVolumes().size());
}

BrowserRow CBrowser::GetEntryRow(int index) const {
    if (!m_pCurVolume)
        return DescribeVolume(*GetVolumes().at(index));
    const ItemNumber item = m_level.GetAt(index);
    BrowserRow row = DescribeItem(item);
    // Such entries open a child directly instead of a level, so the list shows them as documents.
    // Path rows keep the kind that the type gives.
    if (row.kind == RowKind::Other || (row.kind == RowKind::Heading && IsImprintEntry(item)))
        row.kind = RowKind::Document;
    return row;
}

BrowserRow CBrowser::DescribeItem(ItemNumber item) const {
    return {m_pCurVolume->GetTitle(item), KindOf(m_pCurVolume->GetNodeType(item)),
            m_pCurVolume->GetNumber(), m_pCurVolume->HasNote(item)};
}

void CBrowser::SelectEntry(int index, int firstRow) {
    m_selected = index;
    m_firstRow = firstRow;
    if (!m_pCurVolume || IsDocumentShown() || index < 0)
        return;
    m_pCurVolume->Remembered().firstRow = firstRow;
    // Stored relative to the top row: entry 12 under a first row of 10 is remembered as row 2.
    m_pCurVolume->Remembered().selectedRow = index - firstRow;
    // Another drug's topics must not stay on offer.
    const ItemNumber entry = m_level.GetAt(index);
    // The binary search needs m_topics in ascending order. A selected entry that is itself one of
    // the topics keeps them.
    if (m_pCurVolume->IsHeading(entry) || !std::ranges::binary_search(m_topics, entry))
        m_topics.clear();
}

bool CBrowser::OffersSubheadingSearch() const {
    // The count is tested first: at the list of volumes the level is empty, so the null volume is
    // not reached.
    return m_level.GetCount() > kLongestLevelWithoutSearch &&
           m_pCurVolume->IsSorted(GetCurrentLevelPosition());
}

CBrowser::ListPlace CBrowser::FindSubheading(std::string_view text) const {
    if (m_level.GetCount() == 0)
        return {};
    const TitleMatch match = m_pCurVolume->FindTitle(m_level.GetAt(0), text);
    if (!match.keyIsAfter)
        return {.firstRow = static_cast<int>(match.index)};
    // The entry before it shows that none was missed.
    const int entry = std::min(static_cast<int>(match.index) + 1, m_level.GetCount() - 1);
    // With ten entries, a match at 4 that the text sorts after gives first row 4 and selected row
    // 1, which is entry 5. Text beyond the last entry stops at entry 9, and a level of one entry
    // shows just its top.
    return entry > 0 ? ListPlace{.firstRow = entry - 1, .selectedRow = 1} : ListPlace{};
}

std::optional<CBrowser::PopupSource> CBrowser::GetPopupSource(int index) const {
    if (!m_pCurVolume)
        return PopupSource{GetVolumes().at(index).get(), 0};
    if (m_pCurVolume->GetNumber() != kDrugVolume)
        return std::nullopt;
    return PopupSource{m_pCurVolume, m_level.GetAt(index)};
}

// Needs a path of at least two rows, which a shown document always has. The line joins the last
// two, so a document directly below the volume is named after the volume.
std::string CBrowser::GetTitledText() const {
    const int last = GetPathLength() - 1;
    return (GetPathRow(last - 1).title + ": " + GetPathRow(last).title).append(TC_BREAK) + m_pText;
}

void CBrowser::RemarkText() {
    if (IsDocumentShown())
        m_pText = ReadDocumentText(*m_pCurVolume, m_document);
}

void CBrowser::SetTopSection(int section) {
    // SetCurrentPosition passes this value to the history when the document is left.
    if (IsDocumentShown())
        m_pCurVolume->Remembered().section = section;
}

std::string CBrowser::GetTopicTitle(int topic) const {
    return MarkupToPlainText(m_pCurVolume->GetTitle(m_topics.at(topic)));
}

// Without topics the result is -1. If the remembered item is not among them, as when a drug is
// only selected in its index, the first topic counts as current.
int CBrowser::GetCurrentTopic() const {
    if (m_topics.empty())
        return -1;
    const auto found = std::ranges::find(m_topics, m_pCurVolume->Remembered().item);
    return found == m_topics.end() ? 0 : static_cast<int>(found - m_topics.begin());
}

// Needs an open volume. A drug whose first child is a heading offers no topics, since the combo
// lists siblings of that child.
void CBrowser::FillTopicsOfSelection() {
    const ItemNumber entry = m_level.GetAt(m_selected);
    if (!IsItem(entry) || !IsDrugName(entry))
        return;
    const ItemNumber first = m_pCurVolume->GetFirstChild(entry);
    if (IsItem(first) && !m_pCurVolume->IsHeading(first))
        FillTopicCombo(first);
}

void CBrowser::FillTopicCombo(ItemNumber first) {
    m_topics = ListSiblings(*m_pCurVolume, first);
}

bool CBrowser::IsImprintEntry(ItemNumber item) const {
    const ItemNumber imprints = m_pCurVolume->GetIndexPosition(IndexPosition::Imprints);
    // A position of 0 means that there is no such index; without the first test, headings whose
    // parent is item 0 would pass as imprints.
    return imprints != 0 && m_pCurVolume->IsHeading(item) &&
           m_pCurVolume->GetParent(item) == imprints;
}

// Both ends are excluded, so neither the index heading nor the end mark counts as a drug. If both
// positions are 0, no item passes.
bool CBrowser::IsDrugName(ItemNumber item) const {
    return item > m_pCurVolume->GetIndexPosition(IndexPosition::DrugNames) &&
           item < m_pCurVolume->GetIndexPosition(IndexPosition::DrugNamesEnd);
}

ItemNumber CBrowser::GetPictureOwner() const {
    if (!m_pCurVolume || (m_pCurVolume->GetVolumeFlags() & kVolumeHasNoPictureLists))
        return kNoItem;
    if (IsDocumentShown())
        return m_document;
    // With nothing selected, the first entry stands in. The alias is resolved because m_document,
    // the other source, is a resolved item too.
    return m_pCurVolume->ResolveAlias(m_level.GetAt(std::max(m_selected, 0)));
}

bool CBrowser::HasPictures() const {
    const ItemNumber owner = GetPictureOwner();
    // The child count also carries the kHasStructure bit, so a structure alone makes this nonzero.
    return IsItem(owner) && (IsImprintEntry(owner) || m_pCurVolume->GetChildCount(owner) != 0);
}

CSaveList CBrowser::OpenOrListPictures() {
    const ItemNumber owner = GetPictureOwner();
    if (!IsItem(owner))
        return {};
    if (!IsImprintEntry(owner))
        return BuildFigureList(*m_pCurVolume, owner);
    // An imprint entry leaves nothing to choose, so its first child opens at once and the empty
    // list tells the caller that no choice remains.
    OpenItem(m_pCurVolume->GetFirstChild(owner));
    return {};
}

bool CBrowser::HasStructure() const {
    const ItemNumber owner = GetPictureOwner();
    return IsItem(owner) && (m_pCurVolume->GetChildCount(owner) & kHasStructure) != 0;
}

void CBrowser::OpenStructure() {
    // This also guards the volume pointer, since GetPictureOwner gives kNoItem without a volume.
    if (!HasStructure())
        return;
    const CSaveList figures = BuildFigureList(*m_pCurVolume, GetPictureOwner());
    const auto structure = std::ranges::find_if(figures, [&](const CSaveListItem& figure) {
        return (m_pCurVolume->GetNodeType(figure.item) & NT_GRAPHIC2) != 0;
    });
    // The whole list goes along with the index of the first structure. If the flag is set but no
    // figure has the type, nothing opens.
    if (structure != figures.end())
        m_host.OpenPicture(figures, structure - figures.begin());
}

}  // namespace vexo
