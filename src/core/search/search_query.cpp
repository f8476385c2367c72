#include "core/search/search_query.h"

#include "core/search/evaluator.h"
#include "core/search/query_parser.h"
#include "core/volume/catalog.h"

namespace vexo {
namespace {

std::string FormatCount(std::optional<std::uint64_t> occurrences) {
    if (!occurrences)
        return "???";
    return (*occurrences > 0 ? "@" : "") + std::to_string(*occurrences);
}

std::vector<std::string> MakeRows(const QueryProgram& program, const CEvaluator& evaluator,
                                  std::size_t found, std::size_t kept) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < program.words.size(); ++i) {
        const bool last = i + 1 == program.words.size();
        rows.push_back(FormatCount(evaluator.GetOccurrences(i)) + (last ? "~~" : "~") +
                       program.words[i].text);
    }
    rows.push_back(std::to_string(found) + "~document(s) found");
    if (found > kept)
        rows.push_back(std::to_string(kept) + "~available");
    return rows;
}

}  // namespace

SearchResult CSearchQuery::Run(std::span<const std::string> tokenTexts,
                               SearchParameters parameters) {
    if (tokenTexts.empty())
        return {};
    const QueryProgram program =
        ParseQuery(tokenTexts, parameters.area, parameters.defaultOperator);
    if (program.strayNot)
        return {.refused = true};
    if (parameters.area == SearchArea::Authors)
        parameters.within = SearchWithin::Document;
    CEvaluator evaluator(program, parameters);
    m_heap.Clear();

    SearchResult result{.droppedWords = program.droppedWords};
    result.documentsFound = evaluator.Evaluate(m_heap);
    result.hits = m_heap.DrainSorted();
    for (SearchHit& hit : result.hits)
        hit.item = FindVolume(hit.volume)->MapDocumentNumber(hit.item);
    result.rows = MakeRows(program, evaluator, result.documentsFound, result.hits.size());
    return result;
}

}  // namespace vexo
