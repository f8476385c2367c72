// The files that a search reads. All numbers are little-endian.
//
// The word index and the author index are three files each:
//
//   offsets    u32 for each entry: where it is in the entries file. The entries ascend by their
//              texts, compared without regard to case.
//   entries    text, NUL, u32: where its postings are, or kNoOffset for an unindexed word
//   postings   u16 number of groups; the groups ascend by volume
//                group      u16 volume, with kLongDocumentNumbers; u16 number of documents
//                document   u16 or u32 number, ascending from 1; u16 number of positions
//                position   u16 word offset, with kInCaption or kInTitle; the title's come first
//
// The boundaries of a volume are two files:
//
//   .dln       u32 for each document from 1 on: where it is in the .dld file, or kNoOffset
//   .dld       u16 number of sentences; for each a u16: the word offset at which it starts, with
//              kStartsParagraph
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexo {

using DocumentNumber = std::uint32_t;

constexpr std::uint32_t kNoOffset = 0xFFFFFFFF;
constexpr std::size_t kMaxEntryLength = 79;

constexpr std::uint16_t kLongDocumentNumbers = 0x8000;

constexpr std::uint16_t kWordOffsetMask = 0x3FFF;
constexpr std::uint16_t kInCaption = 0x4000;
constexpr std::uint16_t kInTitle = 0x8000;

constexpr std::string_view kBoundaryOffsetsExtension = ".dln";
constexpr std::string_view kBoundariesExtension = ".dld";
constexpr std::uint16_t kStartsParagraph = 0x8000;

}  // namespace vexo
