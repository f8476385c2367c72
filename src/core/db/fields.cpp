// Record database, records layer: field descriptors and stored values (see README.md).
#include "core/db/fields.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/ascii.h"
#include "platform/bytes.h"

namespace vexo {
namespace {

std::size_t ParseByteCount(std::string_view text) {
    if (text.starts_with(':'))
        text.remove_prefix(1);
    if (text.empty() || !IsDigit(text.front()))
        return 1;
    return std::clamp<std::size_t>(ParseNumber<std::size_t>(text).value_or(kMaxRecordSize), 1,
                                   kMaxRecordSize);
}

// NaN comes last: an index needs every value to have a place.
template <typename Number, typename Bits>
int CompareAs(std::string_view a, std::string_view b) {
    const auto x = std::bit_cast<Number>(ReadLittleEndian<Bits>(a, 0).value_or(0));
    const auto y = std::bit_cast<Number>(ReadLittleEndian<Bits>(b, 0).value_or(0));
    if (std::isnan(x) || std::isnan(y))
        return std::isnan(x) - std::isnan(y);
    return x < y ? -1 : x > y;
}

}  // namespace

DbField::DbField(std::string_view descriptor) : name(descriptor) {
    const std::size_t comma = descriptor.find(',');
    if (comma == std::string_view::npos || comma + 1 == descriptor.size())
        return;
    const auto become = [this](DbFieldType newType, std::size_t size) {
        type = newType;
        minSize = size;
    };
    switch (ToUpper(descriptor[comma + 1])) {
        case 'S': break;
        case 'C': become(DbFieldType::CaseText, 1); break;
        case 'I': become(DbFieldType::Int16, 2); break;
        case 'U': become(DbFieldType::UInt16, 2); break;
        case 'L': become(DbFieldType::Int32, 4); break;
        case 'F': become(DbFieldType::Float, 4); break;
        case 'D': become(DbFieldType::Double, 8); break;
        case 'B': become(DbFieldType::Bytes, ParseByteCount(descriptor.substr(comma + 2))); break;
        default: become(DbFieldType::Text, 0);
    }
}

bool DbField::Append(std::string& bytes, std::string_view value) const {
    if (IsText() ? value.find('\0') != std::string_view::npos : value.size() != minSize)
        return DbFail(DbError::BadValue);
    bytes += value;
    if (IsText())
        bytes += '\0';
    return true;
}

std::optional<std::string_view> DbField::Take(std::string_view& bytes) const {
    const std::size_t length = IsText() ? bytes.find('\0') : minSize;
    if (length > bytes.size())
        return std::nullopt;
    const std::string_view value = bytes.substr(0, length);
    bytes.remove_prefix(IsText() ? length + 1 : length);
    return value;
}

int DbField::Compare(std::string_view a, std::string_view b) const {
    switch (type) {
        case DbFieldType::Text: return CompareNoCase(a, b);
        case DbFieldType::Int16: return CompareAs<std::int16_t, std::uint16_t>(a, b);
        case DbFieldType::UInt16: return CompareAs<std::uint16_t, std::uint16_t>(a, b);
        case DbFieldType::Int32: return CompareAs<std::int32_t, std::uint32_t>(a, b);
        case DbFieldType::Float: return CompareAs<float, std::uint32_t>(a, b);
        case DbFieldType::Double: return CompareAs<double, std::uint64_t>(a, b);
        case DbFieldType::CaseText:
        case DbFieldType::Bytes: break;
    }
    return a.compare(b);
}

std::optional<std::string> DbEncodeRecord(std::span<const DbField> fields, const DbRecord& values) {
    std::string bytes;
    bool valid = values.size() == fields.size() || DbFail(DbError::BadValue);
    for (std::size_t i = 0; valid && i < fields.size(); ++i)
        valid = fields[i].Append(bytes, values[i]);
    if (valid && (bytes.size() <= kMaxRecordSize || DbFail(DbError::TooLong)))
        return bytes;
    return std::nullopt;
}

std::optional<DbRecord> DbDecodeRecord(std::span<const DbField> fields, std::string_view bytes) {
    DbRecord values;
    values.reserve(fields.size());
    for (const DbField& field : fields) {
        const std::optional<std::string_view> value = field.Take(bytes);
        if (!value)
            return std::nullopt;
        values.emplace_back(*value);
    }
    return values;
}

std::optional<std::string> JoinTexts(std::span<const std::string> texts) {
    const DbField text("");
    std::string bytes;
    for (const std::string& value : texts) {
        if (!text.Append(bytes, value))
            return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> SplitTexts(std::string_view bytes) {
    const std::vector<std::string_view> pieces = Split(bytes, '\0');
    return {pieces.begin(), pieces.end() - 1};
}

}  // namespace vexo
