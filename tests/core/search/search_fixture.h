#pragma once

#include <string>
#include <string_view>

#include "core/search/search_query.h"
#include "support/data_fixture.h"

namespace vexo {

// The texts with a blank between them.
template <typename Range, typename ToText = std::identity>
std::string Join(const Range& range, ToText toText = {}) {
    std::string joined;
    for (const auto& element : range)
        joined += (joined.empty() ? "" : " ") + toText(element);
    return joined;
}

class CSearchTest : public CDataSetTest {
protected:
    // Takes a recent-statement record, which may stop after any field.
    SearchResult Search(std::string_view record) {
        const RecentStatement recent = ParseRecentStatement(record);
        return m_query.Run(Tokenize(recent.statement, recent.area).tokenTexts,
                           recent.GetParameters());
    }

    CSearchQuery m_query;
};

}  // namespace vexo
