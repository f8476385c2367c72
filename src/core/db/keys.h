// Record database, records layer (see README.md).
// The keys of a table's index file. Its one tree holds four kinds, told apart by their first byte:
//
//   tag        then                                     record address
//   0          index name and key descriptors, as texts  index number
//   1 to 253   the key fields of that index              offset of the record
//   0xFE       offset of a free block, u32 big-endian    its size
//   0xFF       size of a free block, u16 big-endian      its offset
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/fields.h"

namespace vexo {

enum DbKeyTag : std::uint8_t {
    kCatalogueTag = 0,
    kLastIndexTag = 253,
    kFreeOffsetTag = 0xFE,
    kFreeSizeTag = 0xFF,
};

// An empty key, which only a damaged file holds, has a tag before all others.
[[nodiscard]] constexpr int GetKeyTag(std::string_view key) {
    return key.empty() ? -1 : static_cast<unsigned char>(key.front());
}

[[nodiscard]] inline std::string MakeTagKey(int tag) {
    return {static_cast<char>(tag)};
}

// One field of an index's key.
struct DbKeyDescriptor {
    DbField field;
    std::size_t fieldNumber = 0;
    // The part of a text that counts.
    std::size_t offset = 0;
    std::size_t length = std::string_view::npos;
};

// From "field", "field:length" or "field:offset,length"; nullopt when it is none of these.
[[nodiscard]] std::optional<DbKeyDescriptor> DbParseKeyDescriptor(std::span<const DbField> fields,
                                                                  std::string_view text);

// Appends the field's share of a key; fails with BadValue.
[[nodiscard]] bool DbPackKeyField(std::string& key, const DbKeyDescriptor& descriptor,
                                  std::string_view value);

// `descriptors` are those of the index that `a` belongs to, if any. A key that holds only the
// leading fields comes before every key that begins with it.
[[nodiscard]] int DbCompareKeys(std::span<const DbKeyDescriptor> descriptors, std::string_view a,
                                std::string_view b);

}  // namespace vexo
