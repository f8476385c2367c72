#include "core/search/evaluator.h"

#include <algorithm>
#include <span>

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
        word.unindexed = !word.cursor || word.cursor->IsUnindexed();
        word.key = word.cursor ? word.cursor->GetKey() : kEndOfPostings;
    }
}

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
        if (next == kEndOfPostings)
            return matched;
        m_document = next;
        if (const std::optional<int> score = RunProgram()) {
            heap.Push({*score, GetKeyVolume(m_document), GetKeyDocument(m_document)});
            ++matched;
        }
    }
}

std::optional<std::uint64_t> CEvaluator::GetOccurrences(std::size_t word) const {
    return m_words[word].unindexed ? std::nullopt : std::optional(m_words[word].occurrences);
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
        operand.state = word.unindexed ? Operand::State::Unindexed : Operand::State::Absent;
        return;
    }
    operand.state = Operand::State::NotLoaded;
    operand.stored = word.cursor->GetPositions();
    operand.score = 1 + static_cast<int>(operand.stored.GetCount());
    if (m_parameters.area != SearchArea::TitlesAndText)
        LoadTokenPositions(operand);
}

void CEvaluator::StartPhrase(Operand& operand, const QueryStep& phrase) {
    const auto words = std::span(m_words).subspan(phrase.firstWord, phrase.wordCount);
    operand.state = Operand::State::Absent;
    if (words.empty() ||
        std::ranges::any_of(words, [&](const Word& word) { return word.key != m_document; }))
        return;

    // From the last word backwards, so that the positions left are where the phrase starts.
    StartWord(operand, words.back());
    LoadTokenPositions(operand);
    for (std::size_t i = words.size() - 1; i > 0 && !operand.IsAbsent(); --i) {
        StartWord(m_phraseWord, words[i - 1]);
        CombinePhrase(operand, m_phraseWord, m_program.words[phrase.firstWord + i].reach);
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

void CEvaluator::Combine(QueryTokenType type, Operand& a, Operand& b) {
    if (b.state == Operand::State::Unindexed)
        return;
    if (a.state == Operand::State::Unindexed) {
        a.state = Operand::State::Absent;
        if (type != QueryTokenType::Not)
            TakeOver(a, b);
    } else if (type == QueryTokenType::And) {
        CombineAnd(a, b);
    } else if (type == QueryTokenType::Or) {
        CombineOr(a, b);
    } else {
        CombineAndNot(a, b);
    }
}

void CEvaluator::CombineAnd(Operand& a, Operand& b) {
    if (!LoadBoth(a, b)) {
        a.state = Operand::State::Absent;
    } else if (m_parameters.within == SearchWithin::Document) {
        ++a.score;
    } else {
        Merge(a, b, IntersectUnits, PairPositions);
        if (a.list.empty())
            a.state = Operand::State::Absent;
    }
}

void CEvaluator::CombineOr(Operand& a, Operand& b) {
    if (!LoadBoth(a, b)) {
        if (a.IsAbsent())
            TakeOver(a, b);
    } else if (m_parameters.within == SearchWithin::Document) {
        ++a.score;
    } else {
        Merge(a, b, UniteUnits,
              [](const PositionList& left, const PositionList& right, int, PositionList& result) {
                  return UnitePositions(left, right, result);
              });
    }
}

void CEvaluator::CombineAndNot(Operand& a, Operand& b) {
    if (!LoadBoth(a, b))
        return;
    if (m_parameters.within != SearchWithin::Document)
        Merge(a, b, SubtractUnits, SubtractPositions);
    if (m_parameters.within == SearchWithin::Document || a.list.empty())
        a.state = Operand::State::Absent;
}

void CEvaluator::CombinePhrase(Operand& later, Operand& earlier, unsigned reach) {
    m_merged.clear();
    if (LoadBoth(later, earlier)) {
        MakePositions(later);
        MakePositions(earlier);
        later.score += JoinPhrase(earlier.list, later.list, reach, m_merged);
    }
    later.list.swap(m_merged);
    if (later.list.empty())
        later.state = Operand::State::Absent;
}

// Whether both are present. Loading changes a word's score, so it is done only when they seem to
// be.
bool CEvaluator::LoadBoth(Operand& a, Operand& b) const {
    if (a.IsAbsent() || b.IsAbsent())
        return false;
    LoadTokenPositions(a);
    LoadTokenPositions(b);
    return !a.IsAbsent() && !b.IsAbsent();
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

template <typename UnitMerge, typename PositionMerge>
void CEvaluator::Merge(Operand& a, Operand& b, UnitMerge units, PositionMerge positions) {
    MakeList(a);
    MakeList(b);
    m_merged.clear();
    a.score += m_parameters.within == SearchWithin::Proximity
                   ? positions(a.list, b.list, m_parameters.proximity, m_merged)
                   : units(a.list, b.list, m_merged);
    a.list.swap(m_merged);
}

}  // namespace vexo
