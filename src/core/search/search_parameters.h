// What goes with a statement, and the record in which both are remembered.
#pragma once

#include <string>
#include <string_view>

#include "core/search/search_state.h"
#include "core/search/tokenizer.h"

namespace vexo {

struct SearchParameters {
    SearchWithin within = SearchWithin::Document;
    SearchArea area = SearchArea::TitlesAndText;
    int proximity = 0;                                    // the largest distance, in words
    QueryTokenType defaultOperator = QueryTokenType::Or;  // or And
};

// A statement with the dialog's settings for it. The defaults are the dialog's own.
struct RecentStatement {
    std::string statement;
    SearchWithin within = SearchWithin::Document;
    SearchArea area = SearchArea::TitlesAndText;
    std::string proximity = "20";  // as typed
    bool orSearch = true;

    [[nodiscard]] SearchParameters GetParameters() const;

    bool operator==(const RecentStatement&) const = default;
};

// "statement|within|area|proximity|or". A bar would end its field, so it is written as a slash,
// which means the same in a statement.
[[nodiscard]] std::string FormatRecentStatement(const RecentStatement& recent);

// A field that is missing or holds no known code keeps its default.
[[nodiscard]] RecentStatement ParseRecentStatement(std::string_view record);

}  // namespace vexo
