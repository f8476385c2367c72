#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/search/boundaries.h"
#include "core/search/min_max_heap.h"
#include "core/search/position_lists.h"
#include "core/search/postings.h"
#include "core/search/query_parser.h"
#include "core/search/search_parameters.h"

namespace vexo {

// One pass of a program over the postings of its words, a document at a time. The lists are
// reused from one document to the next, and a list is not made until an operator looks into it.
class CEvaluator {
public:
    // The program must outlive the evaluator.
    CEvaluator(const QueryProgram& program, const SearchParameters& parameters);

    // Pushes every matching document, by its document number, and returns how many there were.
    std::size_t Evaluate(CMinMaxHeap& heap);

    // Of one of the program's words, in the selected volumes; none for an unindexed word.
    [[nodiscard]] std::optional<std::uint64_t> GetOccurrences(std::size_t word) const;

private:
    struct Word {
        std::optional<CPostingsCursor> cursor;
        // False when the word's entry has no postings. A word without an entry is indexed, and
        // occurs nowhere.
        bool indexed = true;
        std::uint64_t occurrences = 0;
        DocumentKey key = kEndOfPostings;

        [[nodiscard]] bool IsIndexed() const { return indexed; }
    };

    // A word or a partial result in the current document.
    struct Operand {
        enum class State {
            Absent,
            Unindexed,  // the operators act as if the statement did not have it
            NotLoaded,  // a word, scored by its number of occurrences
            Loaded,     // a word, scored by its positions, which the area keeps some of
            Positions,  // in `list`
            Units,      // in `list`
        };

        State state = State::Absent;
        int score = 0;
        CWordsView stored;
        PositionList list;

        [[nodiscard]] bool IsAbsent() const { return state == State::Absent; }
    };

    // What a document must have for the program to match it, in terms of the words it must be
    // on: the tree of the program's AND and OR. A NOT needs what its left operand needs, and the
    // words that the operators pass over need nothing.
    struct Need {
        enum class Kind {
            Nothing,    // no document matches
            Unindexed,  // of an unindexed word, which matches nothing either
            Word,
            All,
            Any,
        };

        Kind kind = Kind::Nothing;
        std::size_t word = 0;
        // Of All and Any: the places of the two needs in m_needs.
        std::size_t left = 0;
        std::size_t right = 0;
    };

    // Steps every word to its first document at or after the key, which it returns.
    DocumentKey SkipAllTo(DocumentKey key);
    // The place of the program's need.
    std::size_t PlanNeeds();
    std::size_t AddNeed(Need need);
    std::size_t AddPhraseNeed(const QueryStep& phrase);
    std::size_t AddOperatorNeed(QueryTokenType type, std::size_t a, std::size_t b);
    bool NeedsAnyWord(std::size_t need, std::size_t& words) const;
    // The first document at or after the key that has what the need asks for. Here, for it runs
    // for nearly every document.
    DocumentKey FindCandidate(std::size_t need, DocumentKey key) {
        const Need& found = m_needs[need];
        if (found.kind == Need::Kind::Word)
            return SkipTo(m_words[found.word], key);
        return FindCombinedCandidate(found, key);
    }
    DocumentKey FindCombinedCandidate(const Need& need, DocumentKey key);
    // Moves the word to its first document at or after the key, counting those it leaves.
    static DocumentKey SkipTo(Word& word, DocumentKey key) {
        if (word.key < key) {
            word.occurrences += word.cursor->SkipTo(key);
            word.key = word.cursor->GetKey();
        }
        return word.key;
    }

    // The score of the current document, if it matches.
    std::optional<int> RunProgram();
    void StartWord(Operand& operand, const Word& word) const;
    void StartPhrase(Operand& operand, const QueryStep& phrase);
    void LoadTokenPositions(Operand& operand) const;
    void MakePositions(Operand& operand) const;
    void MakeList(Operand& operand);

    // The left operand receives the result; the right one is used up.
    void Combine(QueryTokenType type, Operand& a, Operand& b);
    // When one of them is an unindexed word.
    void SkipUnindexed(QueryTokenType type, Operand& a, Operand& b) const;
    // When one of them is absent.
    void SettleAbsent(QueryTokenType type, Operand& a, Operand& b) const;
    void CombinePresent(QueryTokenType type, Operand& a, Operand& b);
    // Into m_merged; returns what the merge adds to the score.
    int Merge(QueryTokenType type, const PositionList& a, const PositionList& b);
    void CombinePhrase(Operand& later, Operand& earlier, unsigned reach);
    void TakeOver(Operand& a, Operand& b) const;

    const QueryProgram& m_program;
    SearchParameters m_parameters;
    std::vector<Word> m_words;
    std::vector<Need> m_needs;
    std::size_t m_programNeed = 0;
    // Whether the program needs more of a document than any word on it.
    bool m_skips = true;
    DocumentKey m_document = 0;
    std::vector<Operand> m_stack;
    Operand m_phraseWord;
    PositionList m_merged;
    std::optional<CVolumeBoundaries> m_boundaries;
};

}  // namespace vexo
