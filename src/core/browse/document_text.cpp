/*
 * Composes the text of one document in two forms: marked-up text for display and plain text led by
 * a citation. The display form first settles whether the document or its parent supplies the
 * header lines, then appends the body. Highlighting reads the global g_pSearchState at the time of
 * the call, so the same document gives different text under a different search.
 */
#include "core/browse/document_text.h"

#include "core/search/search_state.h"
#include "core/text/citation.h"
#include "core/text/highlight.h"
#include "core/text/plain_text.h"

namespace vexo {
namespace {

bool HasCredits(const CVolume& volume, ItemNumber item) {
    return volume.HasSource(item) || volume.HasAuthor(item);
}

std::string HeaderLine(std::string_view label, std::string_view value) {
    if (value.empty())
        return {};
    std::string line = StyleCode(TS_RESET) + StyleCode(TS_LABEL);
    line.append(label).append(StyleCode(TS_LABEL)).append(value).append(TC_BREAK);
    return line;
}

std::string Header(const RecordText& parts) {
    // The title is marked for words and drugs, the author for words only, and the source not at
    // all.
    return HeaderLine("TITLE: ", MarkCurrentSearch(parts.title)) +
           HeaderLine("SOURCE: ", parts.source) +
           HeaderLine("AUTHOR: ",
                      MarkTitleHighlights(parts.author, g_pSearchState.m_pHighlightWords));
}

}  // namespace

std::string MarkCurrentSearch(std::string_view text) {
    return MarkHighlights(text, g_pSearchState.m_pHighlightWords, g_pSearchState.m_pDrugMarks);
}

std::string ReadDocumentText(const CVolume& volume, ItemNumber item) {
    const RecordText own = volume.GetText(item);
    const ItemNumber parent = volume.GetParent(item);
    const bool inChapter = (volume.GetNodeType(parent) & NT_HEADINGTEXT) != 0;

    std::string text;
    // A document without credits that has an earlier sibling in its chapter meets neither
    // condition, so its text begins directly with the body.
    if (inChapter && (HasCredits(volume, item) || !volume.HasPrevSibling(item))) {
        const RecordText chapter = volume.GetText(parent, TextParts::WithoutBody);
        // No title is passed on, so HeaderLine returns nothing for it and the header consists of
        // source and author alone.
        text = Header({.source = chapter.source, .author = chapter.author});
    } else if (HasCredits(volume, item)) {
        text = Header(own);
    }
    if (!own.body.empty())
        text += StyleCode(TS_RESET) + MarkCurrentSearch(own.body);
    return text;
}

std::string ReadDocumentAsPlainText(const CVolume& volume, ItemNumber item) {
    std::string citation;
    AppendCitation(citation, item, volume);
    return MarkupToPlainText(citation) + MarkupToPlainText(volume.GetText(item).body);
}

}  // namespace vexo
