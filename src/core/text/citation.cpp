#include "core/text/citation.h"

#include <algorithm>
#include <span>

#include "core/base/text_codes.h"

namespace vexo {
namespace {

constexpr std::size_t kMaxCitedLevels = 5;

void AppendLine(std::string& text, std::string_view label, std::string_view value) {
    if (!value.empty())
        text.append(label).append(value).append(TC_BREAK);
}

}  // namespace

void AppendCitation(std::string& text, ItemNumber item, const CVolume& volume) {
    item = volume.ResolveAlias(item);
    AppendLine(text, "", volume.GetName());

    const std::vector<ItemNumber> lineage = volume.GetLineage(item);
    for (const ItemNumber node :
         std::span(lineage).last(std::min(lineage.size(), kMaxCitedLevels))) {
        const RecordText parts = volume.GetText(node, TextParts::WithoutBody);
        AppendLine(text, "", parts.title);
        if (!volume.HasSource(node) && !volume.HasAuthor(node))
            continue;
        AppendLine(text, "SOURCE: ", parts.source);
        AppendLine(text, "AUTHOR: ", parts.author);
        if (node != item)
            AppendLine(text, "SECTION: ", volume.GetTitle(item));
        break;
    }
}

void AppendChangedLines(std::string& text, std::string_view previous, std::string_view header) {
    // Every line of the header is also a line of the previous one: there is nothing new to say.
    const std::string_view after = previous.substr(std::min(header.size(), previous.size()));
    if (previous.starts_with(header) && (header.empty() || header.ends_with(TC_BREAK) ||
                                         after.empty() || after.starts_with(TC_BREAK)))
        return;
    const std::string_view common(header.begin(), std::ranges::mismatch(header, previous).in1);
    const std::size_t lastBreak = common.rfind(TC_BREAK);
    if (lastBreak != std::string_view::npos)
        header.remove_prefix(lastBreak + TC_BREAK.size());
    text.append(header).append(TC_BREAK);
}

}  // namespace vexo
