/*
 * Makes up short texts and random statements, and checks that the search finds the same documents
 * as a plain scan of the texts. Each text is kept in memory and also written out as a document, so
 * both sides work from the same words. An Expression carries a statement for the search together
 * with a function that answers it by scanning, and Combine joins two of them while keeping the
 * halves in step. The fixed seed gives the same draws on each run.
 */
#include <algorithm>
#include <random>
#include <set>

#include "search_fixture.h"

namespace vexo {
namespace {

using namespace mkdata;

// A title or a sentence, with the number of its paragraph; the title's is 0.
struct Sentence {
    std::vector<std::string> words;
    int paragraph = 0;
};

using Text = std::vector<Sentence>;
using Units = std::set<int>;

// A statement, and a naive way to find the units of a text that satisfy it.
struct Expression {
    std::string statement;
    std::function<Units(const Text&)> scan;
};

class RandomSearch : public CSearchTest {
protected:
    // Few words make chance matches frequent. The first six share their initial in pairs, so a*
    // takes two words, while d* takes one.
    std::string MakeWord() {
        constexpr const char* kWords[] = {"ache", "acid", "bile", "bone", "cell", "cyst", "dose"};
        return kWords[m_random() % std::size(kWords)];
    }

    Text MakeText() {
        Text text(1 + m_random() % 5);
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i].words.resize(1 + m_random() % 3);
            std::ranges::generate(text[i].words, [&] { return MakeWord(); });
            // The first sentence after the title always opens paragraph 1, so that the title stays
            // alone in paragraph 0. Each later one opens a new paragraph half of the time.
            if (i > 0)
                text[i].paragraph = text[i - 1].paragraph + (i == 1 || m_random() % 2 == 0);
        }
        return text;
    }

    static Entry MakeDocument(const Text& text) {
        Entry document = Document(Join(text.front().words));
        for (std::size_t i = 1; i < text.size(); ++i) {
            const bool goesOn = text[i].paragraph == text[i - 1].paragraph;
            document.body += (goesOn ? " " : "\r\n") + Join(text[i].words) + '.';
        }
        return document;
    }

    // The units in which a run of words with these beginnings starts.
    Units Scan(const Text& text, const std::vector<std::string>& prefixes) const {
        std::vector<std::pair<std::string, int>> words;
        for (int i = 0; i < std::ssize(text) && (i == 0 || !m_titlesOnly); ++i) {
            const int units[] = {0, text[i].paragraph, i};
            for (const std::string& word : text[i].words)
                words.emplace_back(word, units[m_within]);
            // Keeps a phrase from running from the title into the text, since no prefix matches
            // this entry. Nothing divides the sentences, so a phrase may cross their ends and
            // counts for the unit it starts in.
            if (i == 0)
                words.emplace_back("<end of the title>", 0);
        }
        Units units;
        for (auto at = words.begin(); words.end() - at >= std::ssize(prefixes); ++at) {
            if (std::equal(prefixes.begin(), prefixes.end(), at,
                           [](auto& prefix, auto& word) { return word.first.starts_with(prefix); }))
                units.insert(at->second);
        }
        return units;
    }

    Expression MakeOperand() {
        std::vector<std::string> prefixes{MakeWord()};
        std::string statement = prefixes.front();
        if (const unsigned form = m_random() % 4; form == 0) {
            prefixes.push_back(MakeWord());
            statement = '"' + Join(prefixes) + '"';
        } else if (form == 1) {
            prefixes.front().resize(1);
            statement = prefixes.front() + '*';
        }
        // The prefixes are copied, but the unit and the area are read through this when the scan
        // runs. They must therefore keep their values from the making of the statement until its
        // search.
        return {statement, [this, prefixes](const Text& text) { return Scan(text, prefixes); }};
    }

    Expression Combine(const Expression& a, const Expression& b) {
        const std::string name = std::array{" and ", " or ", " not "}[m_random() % 3];
        return {'(' + a.statement + name + b.statement + ')', [=](const Text& text) {
                    Units left = a.scan(text);
                    Units right = b.scan(text);
                    if (name == " or ")
                        left.merge(right);
                    else
                        std::erase_if(left, [&](int unit) {
                            // AND drops the units that the right side lacks, NOT those that it
                            // has. With {1, 2} on the left and {2, 3} on the right, AND leaves {2}
                            // and NOT leaves {1}.
                            return right.contains(unit) == (name == " not ");
                        });
                    return left;
                }};
    }

    std::mt19937 m_random{4};
    unsigned m_within = 0;
    bool m_titlesOnly = false;
};

TEST_F(RandomSearch, FindsWhatAScanOfTheTextFinds) {
    using Place = std::pair<VolumeNumber, ItemNumber>;
    std::map<Place, Text> texts;
    DataSet dataSet;
    for (const VolumeNumber number : {16, 17, 18}) {
        Volume& volume = dataSet.volumes.emplace_back(Volume{.number = number});
        for (ItemNumber item = 1; item <= 80; ++item)
            volume.entries.push_back(MakeDocument(texts[{number, item}] = MakeText()));
    }
    OpenDataSet(dataSet);
    FindVolume(17)->Deselect();
    // The scan must not expect anything from the deselected volume, so a hit there fails the
    // comparison.
    std::erase_if(texts, [](const auto& text) { return text.first.first == 17; });

    for (int round = 0; round < 200; ++round) {
        m_within = m_random() % 3;
        m_titlesOnly = m_random() % 4 == 0;
        Expression expression = MakeOperand();
        for (unsigned more = m_random() % 3; more > 0; --more) {
            const Expression other = MakeOperand();
            // The new operand goes on either side, so that brackets nest to the left and to the
            // right.
            expression = m_random() % 2 ? Combine(expression, other) : Combine(other, expression);
        }

        std::set<Place> want;
        for (const auto& [place, text] : texts) {
            if (!expression.scan(text).empty())
                want.insert(place);
        }
        const std::string record =
            expression.statement + '|' + std::to_string(m_within) + (m_titlesOnly ? "|1" : "|0");
        std::set<Place> found;
        for (const SearchHit& hit : Search(record).hits)
            found.emplace(hit.volume, hit.item);
        ASSERT_EQ(found, want) << record;
    }
}

}  // namespace
}  // namespace vexo
