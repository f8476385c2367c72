/*
 * Turns a statement and its settings into a one-line record and back, and the settings into the
 * parameters of a search.
 */
#include "core/search/search_parameters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ascii.h"

namespace vexo {
namespace {

std::string FormatField(std::string text) {
    std::ranges::replace(text, '|', '/');
    return text + '|';
}

template <typename Code>
std::string FormatCode(Code code) {
    return FormatField(std::to_string(static_cast<int>(code)));
}

// Codes run from 0 to `last`. With Proximity as the last, 3 is kept, while 7 or a field without a
// number gives 0, Document.
template <typename Code>
Code ParseCode(std::string_view field, Code last) {
    const unsigned code = ParseNumber<unsigned>(field).value_or(0);
    return code <= static_cast<unsigned>(last) ? static_cast<Code>(code) : Code{};
}

}  // namespace

SearchParameters RecentStatement::GetParameters() const {
    // The distance is kept as typed until here; text that gives no number counts as 0.
    return {within, area, ParseNumber<std::uint16_t>(proximity).value_or(0),
            orSearch ? QueryTokenType::Or : QueryTokenType::And};
}

std::string FormatRecentStatement(const RecentStatement& recent) {
    // The statement "fever|cough" with the default settings becomes "fever/cough|0|0|20|1". The
    // last field has no bar after it.
    return FormatField(recent.statement) + FormatCode(recent.within) + FormatCode(recent.area) +
           FormatField(recent.proximity) + (recent.orSearch ? '1' : '0');
}

RecentStatement ParseRecentStatement(std::string_view record) {
    const std::vector<std::string_view> fields = Split(record, '|');
    RecentStatement recent{std::string(fields[0])};
    if (fields.size() > 1)
        recent.within = ParseCode(fields[1], SearchWithin::Proximity);
    if (fields.size() > 2)
        recent.area = ParseCode(fields[2], SearchArea::Authors);
    if (fields.size() > 3)
        recent.proximity = fields[3];
    if (fields.size() > 4)
        recent.orSearch = ParseNumber<int>(fields[4]).value_or(0) != 0;
    return recent;
}

}  // namespace vexo
