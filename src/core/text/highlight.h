// Adding highlight codes to a text before it is shown. Later entries of a list are tried first.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vexo {

// Marks the search words that stand right after a section mark, and the drug names, whose words are
// joined by '_' in `drugMarks`. Terms in guillemets are made blue and unbreakable.
[[nodiscard]] std::string MarkHighlights(std::string_view text,
                                         std::span<const std::string> highlightWords,
                                         std::span<const std::string> drugMarks);

// For a line of authors: marks the search words that open the line or follow a ';' or '.'.
[[nodiscard]] std::string MarkTitleHighlights(std::string_view text,
                                              std::span<const std::string> highlightWords);

// The text without the marks of search words, as it was before they were added.
[[nodiscard]] std::string RemoveSearchMarks(std::string_view text);

// A text that MarkHighlights has marked, with the marks of another search in place of those of
// its own. The drug names stay as they are; the marks of a line of authors go.
[[nodiscard]] std::string RemarkSearchWords(std::string_view text,
                                            std::span<const std::string> highlightWords);

}  // namespace vexo
