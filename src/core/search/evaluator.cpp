#include "core/search/evaluator.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/search/search_index.h"

namespace vexo {

CEvaluator::CEvaluator(const QueryProgram& program, const SearchParameters& parameters)
    : m_program(program),
      m_parameters(parameters),
      m_words(program.words.size()),
      m_stack(program.postfix.size()) {
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const std::optional<IndexEntry> entry = LookupWord(parameters.area, program.words[i].text);
        if (!entry)
            continue;
        Word& word = m_words[i];
        word.cursor = OpenPostings(parameters.area, *entry);
        word.indexed = word.cursor && !word.cursor->IsUnindexed();
        word.key = word.cursor ? word.cursor->GetKey() : kEndOfPostings;
    }
    m_programNeed = PlanNeeds();
    // Where any document of any word is a candidate, there is nothing to skip.
    std::size_t needed = 0;
    const auto present =
        std::ranges::count_if(m_words, [](const Word& word) { return word.key != kEndOfPostings; });
    m_skips = !NeedsAnyWord(m_programNeed, needed) || std::cmp_not_equal(needed, present);
}

// The next document is the first that any word is on, unless the program needs more of a document
// than one of its words: then only those that have what it needs are evaluated, and the words are
// stepped to it over the others. Every word still passes every one of its documents, to count its
// occurrences.
std::size_t CEvaluator::Evaluate(CMinMaxHeap& heap) {
    std::size_t matched = 0;
    while (true) {
        DocumentKey next = kEndOfPostings;
        for (Word& word : m_words) {
            if (word.key == m_document) {
                word.occurrences += word.cursor->GetPositions().GetCount();
                word.cursor->Advance();
                word.key = word.cursor->GetKey();
            }
            next = std::min(next, word.key);
        }
        if (m_skips && next != kEndOfPostings) {
            if (const DocumentKey candidate = FindCandidate(m_programNeed, next); candidate != next)
                next = SkipAllTo(candidate);
        }
        if (next == kEndOfPostings)
            return matched;
        m_document = next;
        if (const std::optional<int> score = RunProgram()) {
            heap.Push({*score, GetKeyVolume(m_document), GetKeyDocument(m_document)});
            ++matched;
        }
    }
}

DocumentKey CEvaluator::SkipAllTo(DocumentKey key) {
    for (Word& word : m_words)
        SkipTo(word, key);
    return key;
}

std::size_t CEvaluator::PlanNeeds() {
    // A word of a phrase may take two, and a short search should not pay for growing the list.
    m_needs.reserve(2 * (m_program.postfix.size() + m_program.words.size()) + 1);
    std::vector<std::size_t> operands;
    operands.reserve(m_program.postfix.size());
    for (const QueryStep& step : m_program.postfix) {
        if (step.type == QueryTokenType::Word) {
            const bool indexed = m_words[step.firstWord].IsIndexed();
            operands.push_back(AddNeed({.kind = indexed ? Need::Kind::Word : Need::Kind::Unindexed,
                                        .word = step.firstWord}));
        } else if (step.type == QueryTokenType::Quote) {
            operands.push_back(AddPhraseNeed(step));
        } else {
            const std::size_t b = operands.back();
            operands.pop_back();
            operands.back() = AddOperatorNeed(step.type, operands.back(), b);
        }
    }
    return operands.empty() ? AddNeed({}) : operands.back();
}

// Counts the words of a need that is met by any of them.
bool CEvaluator::NeedsAnyWord(std::size_t need, std::size_t& words) const {
    const Need& found = m_needs[need];
    if (found.kind == Need::Kind::Word) {
        words += m_words[found.word].key != kEndOfPostings;
        return true;
    }
    return found.kind == Need::Kind::Any && NeedsAnyWord(found.left, words) &&
           NeedsAnyWord(found.right, words);
}

std::size_t CEvaluator::AddNeed(Need need) {
    m_needs.push_back(need);
    return m_needs.size() - 1;
}

// A phrase needs all its indexed words; of unindexed words alone it is an unindexed operand.
std::size_t CEvaluator::AddPhraseNeed(const QueryStep& phrase) {
    std::optional<std::size_t> need;
    for (std::size_t i = phrase.firstWord; i < phrase.firstWord + phrase.wordCount; ++i) {
        if (!m_words[i].IsIndexed())
            continue;
        const std::size_t word = AddNeed({.kind = Need::Kind::Word, .word = i});
        need = need ? AddNeed({.kind = Need::Kind::All, .left = *need, .right = word}) : word;
    }
    if (!need)
        return AddNeed(
            {.kind = phrase.wordCount > 0 ? Need::Kind::Unindexed : Need::Kind::Nothing});
    return *need;
}

// As the operators treat unindexed words and absent operands.
std::size_t CEvaluator::AddOperatorNeed(QueryTokenType type, std::size_t a, std::size_t b) {
    if (m_needs[b].kind == Need::Kind::Unindexed)
        return a;
    if (m_needs[a].kind == Need::Kind::Unindexed)
        return type == QueryTokenType::Not ? AddNeed({}) : b;
    if (type == QueryTokenType::Not)
        return a;
    const Need::Kind kind = type == QueryTokenType::And ? Need::Kind::All : Need::Kind::Any;
    return AddNeed({.kind = kind, .left = a, .right = b});
}

// Whichever side of an All is behind is moved up to the other, until both are on one document.
// A word that this takes past a document that is evaluated all the same, for another side of an
// Any, lies under an All that has nothing there: that part of the program is absent there either
// way, and the word's occurrences are counted as it passes.
DocumentKey CEvaluator::FindCombinedCandidate(const Need& need, DocumentKey key) {
    switch (need.kind) {
        case Need::Kind::Any:
            return std::min(FindCandidate(need.left, key), FindCandidate(need.right, key));
        case Need::Kind::All:
            while (key != kEndOfPostings) {
                key = FindCandidate(need.left, key);
                const DocumentKey right = FindCandidate(need.right, key);
                if (right == key)
                    return key;
                key = right;
            }
            return key;
        default: return kEndOfPostings;
    }
}

std::optional<std::uint64_t> CEvaluator::GetOccurrences(std::size_t word) const {
    return m_words[word].IsIndexed() ? std::optional(m_words[word].occurrences) : std::nullopt;
}

std::optional<int> CEvaluator::RunProgram() {
    auto top = m_stack.begin();
    for (const QueryStep& step : m_program.postfix) {
        if (step.type == QueryTokenType::Word) {
            StartWord(*top++, m_words[step.firstWord]);
        } else if (step.type == QueryTokenType::Quote) {
            StartPhrase(*top++, step);
        } else {
            --top;
            Combine(step.type, top[-1], *top);
        }
    }
    const Operand& result = m_stack.front();
    if (result.IsAbsent() || result.state == Operand::State::Unindexed)
        return std::nullopt;
    return result.score;
}

void CEvaluator::StartWord(Operand& operand, const Word& word) const {
    if (word.key != m_document) {
        operand.state = word.IsIndexed() ? Operand::State::Absent : Operand::State::Unindexed;
        return;
    }
    operand.state = Operand::State::NotLoaded;
    operand.stored = word.cursor->GetPositions();
    operand.score = 1 + static_cast<int>(operand.stored.GetCount());
    if (m_parameters.area != SearchArea::TitlesAndText)
        LoadTokenPositions(operand);
}

// An unindexed word of a phrase stands for at most one word of the text at its place; at either
// end it asks nothing. The phrase's indexed words must all be on the document.
void CEvaluator::StartPhrase(Operand& operand, const QueryStep& phrase) {
    const auto words = std::span(m_words).subspan(phrase.firstWord, phrase.wordCount);
    const auto tokens = std::span(m_program.words).subspan(phrase.firstWord, phrase.wordCount);
    std::size_t last = words.size();
    while (last > 0 && !words[last - 1].IsIndexed())
        --last;
    if (last-- == 0) {
        operand.state = words.empty() ? Operand::State::Absent : Operand::State::Unindexed;
        return;
    }
    operand.state = Operand::State::Absent;
    if (std::ranges::any_of(
            words, [&](const Word& word) { return word.IsIndexed() && word.key != m_document; }))
        return;

    // From the last word backwards, so that the positions left are where the phrase starts, and
    // each word's score counts where the rest of the phrase follows it.
    StartWord(operand, words[last]);
    LoadTokenPositions(operand);
    unsigned reach = 0;
    for (std::size_t later = last; later > 0 && !operand.IsAbsent(); --later) {
        reach += tokens[later].reach;
        const Word& earlier = words[later - 1];
        if (earlier.IsIndexed()) {
            StartWord(m_phraseWord, earlier);
            CombinePhrase(operand, m_phraseWord, std::exchange(reach, 0));
        }
    }
}

void CEvaluator::LoadTokenPositions(Operand& operand) const {
    if (operand.state != Operand::State::NotLoaded)
        return;
    operand.score = ScorePositions(operand.stored);
    operand.state = OccursInArea(operand.stored, m_parameters.area) ? Operand::State::Loaded
                                                                    : Operand::State::Absent;
}

void CEvaluator::MakePositions(Operand& operand) const {
    if (operand.state != Operand::State::Loaded)
        return;
    LoadPositions(operand.stored, m_parameters.area, operand.list);
    operand.state = Operand::State::Positions;
}

void CEvaluator::MakeList(Operand& operand) {
    MakePositions(operand);
    if (operand.state == Operand::State::Units || m_parameters.within == SearchWithin::Proximity)
        return;
    if (!m_boundaries || m_boundaries->GetVolume() != GetKeyVolume(m_document))
        m_boundaries.emplace(GetKeyVolume(m_document));
    // In a document without boundary data an operand is present, but in no unit.
    if (const auto boundaries = m_boundaries->LoadUnitBoundaries(GetKeyDocument(m_document)))
        ConvertToUnits(operand.list, *boundaries, m_parameters.within);
    else
        operand.list.clear();
    operand.state = Operand::State::Units;
}

// The steps that every operator takes: unindexed words first, then absent operands, which settle
// it before the lists are looked at and again once loading has shown that the area keeps none of
// a word; only two present operands are merged. Each step is tested here at once, for this runs
// for every operator in every document.
void CEvaluator::Combine(QueryTokenType type, Operand& a, Operand& b) {
    if (a.state == Operand::State::Unindexed || b.state == Operand::State::Unindexed)
        return SkipUnindexed(type, a, b);
    if (a.IsAbsent() || b.IsAbsent())
        return SettleAbsent(type, a, b);
    LoadTokenPositions(a);
    LoadTokenPositions(b);
    if (a.IsAbsent() || b.IsAbsent())
        return SettleAbsent(type, a, b);
    CombinePresent(type, a, b);
}

// The operators act as if the statement did not have an unindexed word. Excluding from one
// excludes from nothing.
void CEvaluator::SkipUnindexed(QueryTokenType type, Operand& a, Operand& b) const {
    if (b.state == Operand::State::Unindexed)
        return;
    a.state = Operand::State::Absent;
    if (type != QueryTokenType::Not)
        TakeOver(a, b);
}

void CEvaluator::SettleAbsent(QueryTokenType type, Operand& a, Operand& b) const {
    if (type == QueryTokenType::And)
        a.state = Operand::State::Absent;
    else if (type == QueryTokenType::Or && a.IsAbsent())
        TakeOver(a, b);
    // NOT keeps its left operand, present or absent.
}

void CEvaluator::CombinePresent(QueryTokenType type, Operand& a, Operand& b) {
    if (m_parameters.within == SearchWithin::Document) {
        if (type == QueryTokenType::Not)
            a.state = Operand::State::Absent;
        else
            ++a.score;
        return;
    }
    MakeList(a);
    MakeList(b);
    m_merged.clear();
    a.score += Merge(type, a.list, b.list);
    a.list.swap(m_merged);
    // Documents without boundary data are in no unit, yet their words are present for OR.
    if (a.list.empty() && type != QueryTokenType::Or)
        a.state = Operand::State::Absent;
}

int CEvaluator::Merge(QueryTokenType type, const PositionList& a, const PositionList& b) {
    const int distance = m_parameters.proximity;
    if (m_parameters.within == SearchWithin::Proximity) {
        switch (type) {
            case QueryTokenType::And: return PairPositions(a, b, distance, m_merged);
            case QueryTokenType::Or: return UnitePositions(a, b, m_merged);
            default: return SubtractPositions(a, b, distance, m_merged);
        }
    }
    switch (type) {
        case QueryTokenType::And: return IntersectUnits(a, b, m_merged);
        case QueryTokenType::Or: return UniteUnits(a, b, m_merged);
        default: return SubtractUnits(a, b, m_merged);
    }
}

void CEvaluator::CombinePhrase(Operand& later, Operand& earlier, unsigned reach) {
    m_merged.clear();
    LoadTokenPositions(later);
    LoadTokenPositions(earlier);
    if (!later.IsAbsent() && !earlier.IsAbsent()) {
        MakePositions(later);
        MakePositions(earlier);
        later.score += JoinPhrase(earlier.list, later.list, reach, m_merged);
    }
    later.list.swap(m_merged);
    if (later.list.empty())
        later.state = Operand::State::Absent;
}

void CEvaluator::TakeOver(Operand& a, Operand& b) const {
    if (b.IsAbsent())
        return;
    LoadTokenPositions(b);
    a.state = b.state;
    a.score = b.score;
    a.stored = b.stored;
    a.list.swap(b.list);
}

}  // namespace vexo
