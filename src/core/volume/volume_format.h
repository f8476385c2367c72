// The files of a volume, each named by its number. All numbers are little-endian.
//
// .inf  the header
//    0  "CD"                    20  largest text size
//    2  version (16 bits)       32  first document item
//    8  author entries          36  last item
//   12  volume flags            40  eight index positions (the drug volume only)
//   16  record count
//
// .tn   the table of contents, in reading order: a heading is followed by its subtree, an entry by
//       the records attached to it, and an end record closes the table
//       short form: flags (16), value (32), next (16), parent (16)
//       long form:  flags (16), value (32), parent (32), next (32)
//
// .ttl  NUL-terminated titles, opening with the volume's name and its credit line
//
// .chk  for each record with RF_TITLEINDATA: title, source, author, then a block (its length in 32
//       bits and an LZARI stream) holding the body, the legend or the table. A graphic goes on with
//       "BM", 4 unused bytes and an LZARI stream, or with "3D" and a molecule file's name.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

// The index of a record in the table of contents; 0 is the root.
using ItemNumber = std::uint32_t;

constexpr ItemNumber kNoItem = 0x7FFFFFFF;
// Set in the result of a walk that ran into the end record.
constexpr ItemNumber kEndMark = 0x80000000;

// False for kNoItem and for anything with the end mark.
constexpr bool IsItem(ItemNumber item) {
    return item < kNoItem;
}

constexpr std::string_view kVolumeTag = "CD";
constexpr std::string_view kBitmapTag = "BM";
constexpr std::string_view kStructureTag = "3D";
constexpr std::uint16_t kMaxDataVersion = 400;

// Volume flags. Data positions are stored divided by 2 to the power of the top three bits.
constexpr std::uint32_t kVolumeHasNoPictureLists = 0x80;
constexpr unsigned kVolumeScaleShift = 29;
constexpr unsigned kLargestScaleExponent = 4;

// From this record count on, the table has the long form.
constexpr std::uint32_t kLongRecordCount = 65536;

// The value of the one record whose text is in the volume's .atd file.
constexpr std::uint32_t kValueInMarkupSource = 0xFFFFFFFF;

using TnRecordFlags = std::uint16_t;

constexpr TnRecordFlags RF_END = 0x0001;
constexpr TnRecordFlags RF_HEADMARK = 0x0002;
constexpr TnRecordFlags RF_NOALIASJUMP = 0x0004;  // as a first child, shown and not followed
constexpr TnRecordFlags RF_HASCHILDREN = 0x0008;  // has attached records
constexpr TnRecordFlags RF_BLOCK = 0x0010;        // attached, with a legend or a table
constexpr TnRecordFlags RF_STRUCTURE = 0x0020;    // attached, a 3-D structure
constexpr TnRecordFlags RF_PICTURE = 0x0040;      // attached, a bitmap
constexpr TnRecordFlags RF_SUBENTRY = RF_BLOCK | RF_STRUCTURE | RF_PICTURE;
constexpr TnRecordFlags RF_BODY = 0x0080;
constexpr TnRecordFlags RF_AUTHOR = 0x0100;
constexpr TnRecordFlags RF_SOURCE = 0x0200;
constexpr TnRecordFlags RF_TITLEINDATA = 0x0400;
constexpr TnRecordFlags RF_ALIAS = 0x0800;
constexpr TnRecordFlags RF_SORTED = 0x1000;
constexpr TnRecordFlags RF_HASPREV = 0x2000;
constexpr TnRecordFlags RF_HASNEXT = 0x4000;
constexpr TnRecordFlags RF_HEADING = 0x8000;

struct TnRecord {
    [[nodiscard]] bool Has(TnRecordFlags any) const { return (flags & any) != 0; }

    TnRecordFlags flags = 0;
    // An alias's target; with RF_TITLEINDATA a scaled position in .chk; else an offset in .ttl.
    std::uint32_t value = 0;
    // Of a heading: the first record after its subtree.
    std::uint32_t next = 0;
    // With RF_HASPREV the parent; without, the size of the level that the record opens.
    std::uint32_t parent = 0;
};

// The drug volume's fixed places, in the order of its header.
enum class IndexPosition {
    AboutPage,
    DrugNames,
    DrugNamesEnd,
    Keywords,
    PharmacologicClasses,
    TherapeuticClasses,
    Indications,
    Imprints,
};
constexpr std::size_t kIndexPositions = 8;
constexpr std::uint64_t kIndexPositionsOffset = 40;

}  // namespace vexo
