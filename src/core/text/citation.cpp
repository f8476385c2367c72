/*
 * Builds the citation lines for a record and trims them against the lines written before. Both
 * functions only add to the end of the caller's string. Each line carries its own break, and this
 * lets AppendChangedLines compare headers by whole lines.
 */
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

// Whether `header` is `previous` cut at the end of one of its lines: then each of its lines has
// been written already.
bool IsLeadingLinesOf(std::string_view header, std::string_view previous) {
    if (!previous.starts_with(header))
        return false;
    const std::string_view rest = previous.substr(header.size());
    return header.empty() || header.ends_with(TC_BREAK) || rest.empty() ||
           rest.starts_with(TC_BREAK);
}

}  // namespace

void AppendCitation(std::string& text, ItemNumber item, const CVolume& volume) {
    AppendLine(text, "", volume.GetName());

    const std::vector<ItemNumber> lineage = volume.GetPlacePath(item);
    // Keeps the five levels nearest the record, so a path of seven loses its first two.
    for (const ItemNumber node :
         std::span(lineage).last(std::min(lineage.size(), kMaxCitedLevels))) {
        const RecordText parts = volume.GetText(node, TextParts::WithoutBody);
        AppendLine(text, "", parts.title);
        if (!volume.HasSource(node) && !volume.HasAuthor(node))
            continue;
        AppendLine(text, "SOURCE: ", parts.source);
        AppendLine(text, "AUTHOR: ", parts.author);
        // When the record itself has the source or author, its title was already written above and
        // needs no section line.
        if (node != item)
            AppendLine(text, "SECTION: ", volume.GetTitle(item));
        break;
    }
}

void AppendChangedLines(std::string& text, std::string_view previous, std::string_view header) {
    if (IsLeadingLinesOf(header, previous))
        return;
    const std::string_view common(header.begin(), std::ranges::mismatch(header, previous).in1);
    // Goes back to the last shared break, so that a line differing midway is written whole: "Head"
    // after "Heart" shares "Hea" but is appended as "Head".
    const std::size_t lastBreak = common.rfind(TC_BREAK);
    if (lastBreak != std::string_view::npos)
        header.remove_prefix(lastBreak + TC_BREAK.size());
    text.append(header).append(TC_BREAK);
}

}  // namespace vexo
