/*
 * Runs a tokenized statement and sums up what it found. The tokens are parsed into a program,
 * which is either refused, with a sentence for the user to be had separately, or evaluated into a
 * heap that keeps the best hits. The sorted hits then get their final item numbers, and the
 * summary rows are made from the evaluator's counts and the totals. The heap belongs to the query
 * object and is used again by each run.
 */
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
        // The second tilde gives the last word's row a third, empty field, by which
        // ParseSummaryRow knows it. With 12 and 0 occurrences the rows are "@12~fever" and
        // "0~~cough".
        const bool last = i + 1 == program.words.size();
        rows.push_back(FormatCount(evaluator.GetOccurrences(i)) + (last ? "~~" : "~") +
                       program.words[i].text);
    }
    rows.push_back(std::to_string(found) + "~document(s) found");
    // With 5000 documents found and 4000 kept, the rows end in "5000~document(s) found" and
    // "4000~available".
    if (found > kept)
        rows.push_back(std::to_string(kept) + "~available");
    return rows;
}

Refusal GetRefusal(const QueryProgram& program, SearchArea area) {
    // A misplaced NOT comes first: a statement that also has too many words is refused for the
    // NOT.
    switch (program.strayNot) {
        case StrayNot::AtStart: return Refusal::NotAtStart;
        case StrayNot::AfterOr: return Refusal::NotAfterOr;
        case StrayNot::AfterNot: return Refusal::NotAfterNot;
        case StrayNot::None: break;
    }
    // Every name stands for the names that it begins, and its sentence asks for fewer of them.
    const bool byName = area == SearchArea::Authors;
    switch (program.droppedWords) {
        case DroppedWords::Typed: return byName ? Refusal::TooManyMatches : Refusal::TooManyWords;
        case DroppedWords::Matched: return Refusal::TooManyMatches;
        case DroppedWords::None: break;
    }
    return Refusal::None;
}

}  // namespace

std::string_view GetRefusalSentence(Refusal refusal, SearchArea area) {
    const bool byName = area == SearchArea::Authors;
    switch (refusal) {
        case Refusal::None: return {};
        // Has no wording for names, because GetRefusal gives TooManyMatches instead in the Authors
        // area.
        case Refusal::TooManyWords:
            return "Your search statement has more words than a search can take, so it was not "
                   "run. Try it with fewer words.";
        case Refusal::TooManyMatches:
            return byName ? "Too many names were matched by your search statement, so it was not "
                            "run. Try fewer names, or initials after a name, as in \"smith j\"."
                          : "Too many search words were matched by your search statement, so it "
                            "was not run. Try more letters before each \"*\".";
        case Refusal::NotAtStart:
            return byName ? "The statement was not run, because each NOT needs a name in front of "
                            "it, as in \"smith not jones\"."
                          : "The statement was not run, because each NOT needs a word or a group "
                            "in front of it, as in \"fever not cough\".";
        case Refusal::NotAfterOr:
            return byName ? "The statement was not run, because NOT cannot follow OR: a NOT takes "
                            "away from the name in front of it, as in \"smith not jones\"."
                          : "The statement was not run, because NOT cannot follow OR: a NOT takes "
                            "away from the word or group in front of it, as in \"(fever or rash) "
                            "not cough\".";
        case Refusal::NotAfterNot:
            return byName ? "The statement was not run, because NOT cannot follow NOT. To leave "
                            "out more names, give each its own NOT, as in \"smith not jones not "
                            "brown\"."
                          : "The statement was not run, because NOT cannot follow NOT. To leave "
                            "out more words, give each its own NOT, as in \"fever not cough not "
                            "rash\".";
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return {};
}

SearchResult CSearchQuery::Run(std::span<const std::string> tokenTexts,
                               SearchParameters parameters) {
    if (tokenTexts.empty())
        return {};
    const QueryProgram program =
        ParseQuery(tokenTexts, parameters.area, parameters.defaultOperator);
    // A refused program is never evaluated, so its result carries the reason and is otherwise
    // empty.
    if (const Refusal refusal = GetRefusal(program, parameters.area); refusal != Refusal::None)
        return {.refusal = refusal};
    // Must come before the evaluator is built, as that is given these parameters.
    if (parameters.area == SearchArea::Authors)
        parameters.within = SearchWithin::Document;
    CEvaluator evaluator(program, parameters);
    // Hits left from an earlier run would otherwise compete with the new ones.
    m_heap.Clear();

    SearchResult result;
    // The count can exceed the heap's capacity, so it is kept apart from the number of hits.
    result.documentsFound = evaluator.Evaluate(m_heap);
    result.hits = m_heap.DrainSorted();
    // The evaluator leaves a document number in `item`, and each volume maps its own. The volume
    // is used without a null check, so every hit must name one that is in the catalogue.
    for (SearchHit& hit : result.hits)
        hit.item = FindVolume(hit.volume)->MapDocumentNumber(hit.item);
    result.rows = MakeRows(program, evaluator, result.documentsFound, result.hits.size());
    return result;
}

}  // namespace vexo
