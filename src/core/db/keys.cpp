// Record database, records layer: building and comparing index keys (see README.md).
#include "core/db/keys.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/bytes.h"

namespace vexo {
namespace {

std::optional<DbKeyDescriptor> FindField(std::span<const DbField> fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (EqualsNoCase(fields[i].name, name))
            return DbKeyDescriptor{fields[i], i};
    }
    return std::nullopt;
}

// Free-space keys are written big-endian but ordered as signed little-endian numbers. That is not
// the order of their sizes and offsets, but it is the order in which the files hold them.
template <typename Bits>
int CompareFreeSpace(std::string_view a, std::string_view b) {
    using Number = std::make_signed_t<Bits>;
    const auto x = static_cast<Number>(ReadLittleEndian<Bits>(a, 0).value_or(0));
    const auto y = static_cast<Number>(ReadLittleEndian<Bits>(b, 0).value_or(0));
    return x < y ? -1 : x > y;
}

int CompareFields(std::span<const DbKeyDescriptor> descriptors, std::string_view a,
                  std::string_view b) {
    for (const DbKeyDescriptor& descriptor : descriptors) {
        const std::optional<std::string_view> x = descriptor.field.Take(a);
        const std::optional<std::string_view> y = descriptor.field.Take(b);
        if (!x || !y)
            return x.has_value() - y.has_value();
        if (const int order = descriptor.field.Compare(*x, *y))
            return order;
    }
    return 0;
}

}  // namespace

std::optional<DbKeyDescriptor> DbParseKeyDescriptor(std::span<const DbField> fields,
                                                    std::string_view text) {
    std::optional<DbKeyDescriptor> descriptor = FindField(fields, text);
    const std::size_t colon = text.find(':');
    if (descriptor || colon == std::string_view::npos)
        return descriptor;

    descriptor = FindField(fields, text.substr(0, colon));
    const std::vector<std::string_view> numbers = Split(text.substr(colon + 1), ',');
    const auto offset = ParseNumber<std::size_t>(numbers.size() == 1 ? "0" : numbers.front());
    const std::size_t length = ParseNumber<std::size_t>(numbers.back()).value_or(0);
    if (!descriptor || numbers.size() > 2 || !offset || length == 0)
        return std::nullopt;
    if (descriptor->field.IsText()) {
        descriptor->offset = *offset;
        descriptor->length = length;
    }
    return descriptor;
}

bool DbPackKeyField(std::string& key, const DbKeyDescriptor& descriptor, std::string_view value) {
    return descriptor.field.Append(
        key, value.substr(std::min(descriptor.offset, value.size()), descriptor.length));
}

int DbCompareKeys(std::span<const DbKeyDescriptor> descriptors, std::string_view a,
                  std::string_view b) {
    const int tag = GetKeyTag(a);
    if (tag != GetKeyTag(b))
        return tag < GetKeyTag(b) ? -1 : 1;
    if (a.size() <= 1 || b.size() <= 1)
        return (a.size() > 1) - (b.size() > 1);
    a.remove_prefix(1);
    b.remove_prefix(1);
    switch (tag) {
        case kCatalogueTag: return CompareNoCase(UpToNul(a), UpToNul(b));
        case kFreeOffsetTag: return CompareFreeSpace<std::uint32_t>(a, b);
        case kFreeSizeTag: return CompareFreeSpace<std::uint16_t>(a, b);
        default: return CompareFields(descriptors, a, b);
    }
}

}  // namespace vexo
