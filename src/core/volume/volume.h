#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/buffered_file.h"
#include "core/base/locator.h"
#include "core/volume/volume_format.h"

namespace vexo {

constexpr VolumeNumber kPrimaryCareVolume = 16;
constexpr VolumeNumber kDrugVolume = 17;
constexpr VolumeNumber kAbstractsVolume = 18;

using NodeType = std::uint16_t;

constexpr NodeType NT_HEADING = 0x01;
constexpr NodeType NT_HEADINGTEXT = 0x02;  // a heading with a source or an author
constexpr NodeType NT_DOCUMENT = 0x04;
constexpr NodeType NT_HEADMARK = 0x08;
constexpr NodeType NT_GRAPHIC = 0x10;
constexpr NodeType NT_GRAPHIC2 = 0x20;
constexpr NodeType NT_BLOCK = 0x40;
constexpr NodeType NT_ALIAS = 0x100 | NT_DOCUMENT;

// No book is anywhere near this deep. But aliases can lead a descent round in a circle, and damage
// can make each record the child of the one before.
constexpr int kMaxTreeDepth = 256;

// How a walk in reading order leaves a level at its end.
enum class Climb {
    // To the parent: the order of the table itself.
    ToParent,
    // To the place (CVolume::GetPlace), as the reader browses: the last entry of an index's heading
    // is followed by the first of the next heading rather than by whatever follows the index.
    ToPlace,
};

// Set in a child count when one of the records that a level shares is a 3-D structure.
constexpr std::uint16_t kHasStructure = 0x8000;

// The parts of a record, as document text.
struct RecordText {
    std::string title;
    std::string source;
    std::string author;
    std::string body;
};

// Decompressing the body is the expensive step.
enum class TextParts { WithoutBody, All };

struct TitleMatch {
    // The entry to select is index + 1 when the key sorts after this one, and this one otherwise.
    std::uint32_t index = 0;
    ItemNumber item = kNoItem;
    bool keyIsAfter = false;
};

// One numbered book of the data set: its header, its table of contents and its texts. Nothing is
// cached. Any item number is safe to pass, a record outside the table reading as all zeros, and
// every walk ends however the table is damaged.
class CVolume {
public:
    CVolume(const CVolume&) = delete;
    CVolume& operator=(const CVolume&) = delete;
    virtual ~CVolume() = default;

    [[nodiscard]] VolumeNumber GetNumber() const { return m_number; }
    [[nodiscard]] std::uint32_t GetRecordCount() const { return m_recordCount; }
    [[nodiscard]] std::uint32_t GetVolumeFlags() const { return m_volumeFlags; }
    [[nodiscard]] std::uint32_t GetAuthorCount() const { return m_authorCount; }
    // Title stepping is offered between these two.
    [[nodiscard]] ItemNumber GetSectionStart() const { return m_sectionStart; }
    [[nodiscard]] ItemNumber GetSectionEnd() const { return m_sectionEnd; }

    // Whether the volume takes part in full-text search.
    [[nodiscard]] bool IsSearchSelected() const { return m_searchSelected; }
    void Select() { m_searchSelected = true; }
    void Deselect() { m_searchSelected = false; }

    // --- Texts. An alias answers with its target's.

    [[nodiscard]] std::string GetName() const { return GetTitle(0); }
    [[nodiscard]] std::string GetCredit() const;
    [[nodiscard]] virtual std::string GetTitle(ItemNumber item) const = 0;
    [[nodiscard]] virtual RecordText GetText(ItemNumber item,
                                             TextParts parts = TextParts::All) const = 0;
    // The title, then its place's: for lists. An alias has its target's title and its own place.
    [[nodiscard]] std::string WriteQualifiedTitle(ItemNumber item) const;
    // The source and title of its place, then the title: for history, bookmarks and notes. An
    // alias is qualified by its own place.
    [[nodiscard]] std::string GetTitlePath(ItemNumber item) const;
    [[nodiscard]] virtual ItemNumber MapDocumentNumber(std::uint32_t documentNumber) const = 0;

    // The title of a picture or table, with its legend or table as the body. No alias is followed.
    // The data file is left behind the block, where the next three go on reading.
    [[nodiscard]] virtual RecordText GetRecord(ItemNumber item) const = 0;
    [[nodiscard]] std::string ReadData(std::size_t count) const;
    [[nodiscard]] std::string ReadDataString() const;
    [[nodiscard]] std::optional<std::string> DecodeData() const;

    // --- Records

    [[nodiscard]] bool IsValidItem(ItemNumber item) const {
        return item > 0 && item < m_recordCount;
    }
    [[nodiscard]] bool IsHeading(ItemNumber item) const { return Has(item, RF_HEADING); }
    [[nodiscard]] bool IsAlias(ItemNumber item) const { return Has(item, RF_ALIAS); }
    [[nodiscard]] bool IsSorted(ItemNumber item) const { return Has(item, RF_SORTED); }
    [[nodiscard]] bool IsSubEntry(ItemNumber item) const { return Has(item, RF_SUBENTRY); }
    [[nodiscard]] bool HasChildren(ItemNumber item) const { return Has(item, RF_HASCHILDREN); }
    [[nodiscard]] bool HasSource(ItemNumber item) const { return Has(item, RF_SOURCE); }
    [[nodiscard]] bool HasAuthor(ItemNumber item) const { return Has(item, RF_AUTHOR); }
    [[nodiscard]] bool HasBody(ItemNumber item) const { return Has(item, RF_BODY); }
    [[nodiscard]] bool HasNextSibling(ItemNumber item) const { return Has(item, RF_HASNEXT); }
    [[nodiscard]] bool HasPrevSibling(ItemNumber item) const { return Has(item, RF_HASPREV); }
    [[nodiscard]] NodeType GetNodeType(ItemNumber item) const;
    // Aliases count as documents.
    [[nodiscard]] bool IsDocument(ItemNumber item) const {
        return (GetNodeType(item) & NT_DOCUMENT) != 0;
    }
    [[nodiscard]] std::uint32_t GetRecordValue(ItemNumber item) const;
    // An alias's target; any other item itself.
    [[nodiscard]] ItemNumber ResolveAlias(ItemNumber item) const;

    // --- Navigation. Where there is no such record, the result fails IsItem.

    // The nearest record at or before `item` that is neither an alias nor attached.
    [[nodiscard]] ItemNumber GetOwnerEntry(ItemNumber item) const;
    // Always a smaller number, so a climb ends.
    [[nodiscard]] ItemNumber GetParent(ItemNumber item) const;
    // The item and its ancestors without the root, the topmost first.
    [[nodiscard]] std::vector<ItemNumber> GetLineage(ItemNumber item) const;
    // Where the item stands for the reader: the heading whose level lists it. That is its parent,
    // except for an alias that follows a heading of its level, or the heading that opens it: the
    // parent of the record before it is taken for the alias's own, which names an index rather
    // than the index's heading that lists the alias.
    //
    //   record                       parent      place
    //   Indications index            0           0
    //     Cardiac arrest             index       index
    //       Belzelune   (alias)      index       Cardiac arrest
    //       Pirzelune   (alias)      index       Cardiac arrest
    //     Cardiomegaly               index       index
    //       Cormuxane   (alias)      index       Cardiomegaly
    [[nodiscard]] ItemNumber GetPlace(ItemNumber item) const;
    // The item and the headings down to its place, as GetLineage gives them.
    [[nodiscard]] std::vector<ItemNumber> GetPlacePath(ItemNumber item) const;
    // Follows an alias, unless that has RF_NOALIASJUMP.
    [[nodiscard]] ItemNumber GetFirstChild(ItemNumber item) const;
    // A heading whose next record belongs to another level, or that the table ends.
    [[nodiscard]] bool IsEmptyHeading(ItemNumber item) const;
    // Follows first children down to a record that is no heading.
    [[nodiscard]] ItemNumber GetFirstLeaf(ItemNumber item) const;
    // Always a larger number for a count above 0, so a walk along a level ends.
    [[nodiscard]] ItemNumber GetNextSibling(ItemNumber item, std::uint32_t count = 1) const;
    [[nodiscard]] ItemNumber GetPrevSibling(ItemNumber item) const;
    // The neighbouring leaves in reading order, a heading without children passed.
    [[nodiscard]] ItemNumber GetNextInOrder(ItemNumber item, Climb climb = Climb::ToParent) const;
    [[nodiscard]] ItemNumber GetPrevInOrder(ItemNumber item, Climb climb = Climb::ToParent) const;
    // The size of the level that `item` opens; it fails IsItem when it opens none.
    [[nodiscard]] std::uint32_t GetLinkField(ItemNumber item) const;

    // The records attached to the item itself, or else to the last entry of its level. The count
    // may carry kHasStructure; n counts from 1.
    [[nodiscard]] std::uint16_t GetChildCount(ItemNumber item) const;
    [[nodiscard]] ItemNumber GetChild(ItemNumber item, std::uint16_t n) const;

    // Where `key` stands in the sorted level that `first` opens, ignoring case and markup.
    [[nodiscard]] TitleMatch FindTitle(ItemNumber first, std::string_view key) const;

protected:
    // Fatal when the header or the titles are missing, or the data is newer than the program.
    explicit CVolume(VolumeNumber number);

    [[nodiscard]] TnRecord ReadRecord(ItemNumber item) const;
    [[nodiscard]] std::string ReadStoredTitle(std::uint32_t offset) const;
    void SeekData(std::uint32_t value) const;

    mutable CBufferedFile m_dataFile;

private:
    struct AttachedRun {
        ItemNumber first = kNoItem;
        std::uint16_t count = 0;
        bool hasStructure = false;
    };

    enum class Toward { Next, Previous };

    void ReadHeader();
    [[nodiscard]] std::uint64_t GetRecordSize() const;
    [[nodiscard]] bool Has(ItemNumber item, TnRecordFlags any) const;
    [[nodiscard]] ItemNumber StepToNextSibling(ItemNumber item) const;
    [[nodiscard]] ItemNumber GetLastSibling(ItemNumber item) const;
    [[nodiscard]] AttachedRun FindAttachedRun(ItemNumber item) const;
    [[nodiscard]] ItemNumber WalkInOrder(ItemNumber item, Toward toward, Climb climb) const;
    [[nodiscard]] ItemNumber GetEntryBeside(ItemNumber item, Toward toward, Climb climb) const;
    [[nodiscard]] ItemNumber PassEmptyHeading(ItemNumber heading, Toward toward, Climb climb) const;

    VolumeNumber m_number;
    std::uint32_t m_authorCount = 0;
    std::uint32_t m_volumeFlags = 0;
    std::uint32_t m_recordCount = 0;
    ItemNumber m_sectionStart = 0;
    ItemNumber m_sectionEnd = 0;
    bool m_longRecords = false;
    bool m_searchSelected = true;
    mutable CBufferedFile m_tnFile;
    mutable CBufferedFile m_titleFile;
};

}  // namespace vexo
