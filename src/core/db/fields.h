// Record database, records layer (see README.md).
// The fields of a table, and how their values are stored.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/results.h"

namespace vexo {

constexpr std::size_t kMaxRecordSize = 32767;

enum class DbFieldType { Text, CaseText, Int16, UInt16, Int32, Float, Double, Bytes };

struct DbField {
    // A descriptor is a name, then optionally a comma and a type: S text (the default), C text in
    // which case matters, I, U, L, F, D numbers, Bn or B:n so many bytes.
    explicit DbField(std::string_view descriptor);

    [[nodiscard]] bool IsText() const { return type <= DbFieldType::CaseText; }

    // Appends the value as it is stored; false when it is not one of this field.
    [[nodiscard]] bool Append(std::string& bytes, std::string_view value) const;

    // Takes a stored value off the front; nullopt when it is not all there.
    [[nodiscard]] std::optional<std::string_view> Take(std::string_view& bytes) const;

    // Negative, zero or positive, for two values that Take gave.
    [[nodiscard]] int Compare(std::string_view a, std::string_view b) const;

    std::string name;  // the whole descriptor
    DbFieldType type = DbFieldType::Text;
    std::size_t minSize = 1;  // of a type other than text, the only size
};

// Fails with BadValue or TooLong.
[[nodiscard]] std::optional<std::string> DbEncodeRecord(std::span<const DbField> fields,
                                                        const DbRecord& values);
// Ignores what follows the last field.
[[nodiscard]] std::optional<DbRecord> DbDecodeRecord(std::span<const DbField> fields,
                                                     std::string_view bytes);

// Texts that each end in a NUL. Joining fails with BadValue.
[[nodiscard]] std::optional<std::string> JoinTexts(std::span<const std::string> texts);
[[nodiscard]] std::vector<std::string> SplitTexts(std::string_view bytes);

}  // namespace vexo
