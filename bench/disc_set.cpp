/*
 * Makes up a data set and the statements to search it with, out of one endless vocabulary in which
 * a word is known by its frequency rank. GetWord turns a rank into a word, CTextGenerator draws
 * ranks to make titles, bodies and authors, and the Make functions stack these into volumes. One
 * generator passes through all three volumes, so their order is part of the result.
 * MakeDiscStatements needs no generator: it names words by rank and so knows how common they are.
 */
#include "disc_set.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/base/text_codes.h"
#include "core/search/search_parameters.h"
#include "platform/ascii.h"

namespace vexo::bench {
namespace {

using namespace mkdata;

constexpr std::string_view kStopWords[] = {"the", "of", "in", "to", "a", "is", "with", "for"};
constexpr std::size_t kVocabulary = 150'000;
constexpr std::size_t kAuthors = 20'000;
constexpr std::size_t kDrugNames = 30'000;

// The word that is the `rank`th in frequency, counting from 0. The rarer, the longer.
std::string GetWord(std::size_t rank) {
    // After the stop words, a rank is written in base 80, the lowest digit first, with a consonant
    // and a vowel for a digit. Rank 11 gives "ra" and so "ralin"; rank 100 is 20 and 1, which
    // gives "ge" and "ca" and so "gecalin". Different ranks give different words.
    constexpr std::string_view kConsonants = "bcdfghklmnprstvz";
    constexpr std::string_view kVowels = "aeiou";
    if (rank < std::size(kStopWords))
        return std::string(kStopWords[rank]);
    std::string word;
    for (; rank > 0; rank /= kConsonants.size() * kVowels.size()) {
        word += kConsonants[rank % kConsonants.size()];
        word += kVowels[rank / kConsonants.size() % kVowels.size()];
    }
    return word + "lin";
}

std::string Capitalize(std::string text) {
    text.front() = ToUpper(text.front());
    return text;
}

class CTextGenerator {
public:
    std::string MakeTitle() { return MakeWords(Between(2, 6)); }

    std::string MakeBody() {
        std::string body;
        for (std::size_t left = Between(1, 6); left > 0; --left)
            body += MakeWords(Between(4, 18)) + '.' + std::string(OneIn(3) ? TC_BREAK : " ");
        return body;
    }

    std::string MakeAuthors() {
        std::string names;
        for (std::size_t left = Between(1, 4); left > 0; --left) {
            // Ranks from 100 up keep stop words and the commonest words out of the names. The
            // initial is one of A to D, and no separator follows the last author.
            names += Capitalize(GetWord(100 + Between(0, kAuthors))) + ' ' +
                     static_cast<char>('A' + Between(0, 3)) + (left > 1 ? "; " : "");
        }
        return names;
    }

private:
    std::size_t Between(std::size_t low, std::size_t high) {
        // Both ends are included, and `low` must not be above `high`, since the difference is
        // unsigned.
        return low + m_random() % (high - low + 1);
    }
    bool OneIn(std::size_t cases) { return Between(1, cases) == 1; }

    // A word's frequency is inverse to its rank. Now and then it is followed by the next in rank,
    // so that there are common phrases.
    std::string MakeWords(std::size_t count) {
        std::string text;
        std::size_t rank = 0;
        while (count-- > 0) {
            // The share runs from 0 to 1, and the power spreads it evenly over the logarithm of
            // the rank: 0 gives rank 0, 0.5 gives 386 and 1 gives 149,999. Half of these draws
            // thus fall on the first 400 words or so.
            const double share = static_cast<double>(m_random()) / std::mt19937::max();
            rank = OneIn(8) ? rank + 1 : static_cast<std::size_t>(std::pow(kVocabulary, share)) - 1;
            text += GetWord(rank) + (count > 0 ? " " : "");
        }
        return Capitalize(text);
    }

    // Starts from the default seed, so the order of the draws alone decides the text: one more
    // draw anywhere changes all that comes after it.
    std::mt19937 m_random;
};

// `count` headings, each over what `makeLevel` gives.
template <typename MakeLevel>
std::vector<Entry> MakeHeadings(CTextGenerator& text, std::size_t count, MakeLevel makeLevel) {
    std::vector<Entry> headings;
    while (headings.size() < count) {
        headings.push_back(Heading(text.MakeTitle()));
        headings.back().children = makeLevel();
    }
    return headings;
}

std::vector<Entry> MakeDocuments(CTextGenerator& text, std::size_t count) {
    std::vector<Entry> documents;
    while (documents.size() < count)
        documents.push_back({.title = text.MakeTitle(), .body = text.MakeBody()});
    return documents;
}

std::vector<Entry> AddCitations(CTextGenerator& text, std::vector<Entry> entries) {
    for (Entry& entry : entries) {
        entry.source = text.MakeTitle() + '.';
        entry.author = text.MakeAuthors();
    }
    return entries;
}

Volume MakeTextbook(CTextGenerator& text) {
    // 25 headings of 20 chapters with 30 sections make 15,000 documents. Only the chapters get a
    // source and authors.
    const auto makeSections = [&] { return MakeDocuments(text, 30); };
    const auto makeChapters = [&] {
        return AddCitations(text, MakeHeadings(text, 20, makeSections));
    };
    return {.number = 16, .name = "Textbook", .entries = MakeHeadings(text, 25, makeChapters)};
}

Volume MakeAbstracts(CTextGenerator& text) {
    // 100 headings of 500 make 50,000 documents, and here the documents themselves carry the
    // citations.
    const auto makeAbstracts = [&] { return AddCitations(text, MakeDocuments(text, 500)); };
    return {.number = 18, .name = "Abstracts", .entries = MakeHeadings(text, 100, makeAbstracts)};
}

// Every third name heads a monograph of four topics; the others are brands, of one document.
Volume MakeFormulary(CTextGenerator& text) {
    Entry names = Heading("Drug names");
    names.label = "names";
    names.flags = RF_SORTED;
    for (std::size_t i = 0; i < kDrugNames; ++i) {
        // Counts down from rank 150,000, so the names are distinct and come from the rare end of
        // the vocabulary.
        const std::string name = Capitalize(GetWord(kVocabulary - i));
        names.children.push_back(i % 3 == 0 ? Heading(name, MakeDocuments(text, 4))
                                            : Document(name, text.MakeBody()));
    }
    // Ranks do not follow the alphabet, because GetWord puts the lowest digit first. The list is
    // flagged RF_SORTED and must therefore be put in order here, after the i % 3 choice has been
    // made.
    std::ranges::sort(names.children, {}, &Entry::title);

    // The end of the names is marked by the entry that follows them, so "About" has to stay
    // directly behind the list.
    return {.number = 17,
            .name = "Formulary",
            .entries = {std::move(names), Document("About", text.MakeBody(), "about")},
            .indexLabels = {{IndexPosition::AboutPage, "about"},
                            {IndexPosition::DrugNames, "names"},
                            {IndexPosition::DrugNamesEnd, "about"}}};
}

}  // namespace

DataSet MakeDiscSet() {
    CTextGenerator text;
    DataSet set;
    for (const auto makeVolume : {MakeTextbook, MakeFormulary, MakeAbstracts})
        set.volumes.push_back(makeVolume(text));
    for (const std::string_view word : kStopWords)
        set.stopWords.emplace(word);
    return set;
}

std::vector<std::string> MakeDiscStatements() {
    const std::string common = GetWord(11);
    const std::string pair = common + " and " + GetWord(26);
    // A word of six documents beside one of thirty thousand.
    const std::string rare = common + " and " + GetWord(40'000);
    // Five words without an operator between them, all of them fairly common.
    const std::string five = GetWord(20) + ' ' + GetWord(40) + ' ' + GetWord(60) + ' ' +
                             GetWord(80) + ' ' + GetWord(100);

    // The plain common word has to stay first: vexo-program-bench searches for the first line only
    // and needs 100 hits from it. The phrase joins ranks 11 and 12 because MakeWords often puts
    // neighbours in rank side by side. The prefix is the three syllables of its word without
    // "lin", "badoza*".
    std::vector<std::string> records;
    for (const std::string& statement :
         {common, GetWord(26), GetWord(5000), common + " not " + GetWord(32),
          '"' + common + ' ' + GetWord(12) + '"', GetWord(100'000).substr(0, 6) + '*'})
        records.push_back(FormatRecentStatement({statement}));
    for (const std::string& statement : {pair, rare, five}) {
        using enum SearchWithin;
        // Three statements in four modes make twelve records.
        for (const SearchWithin within : {Document, Paragraph, Sentence, Proximity})
            records.push_back(FormatRecentStatement({statement, within}));
    }
    records.push_back(FormatRecentStatement({.statement = five, .area = SearchArea::TitlesOnly}));
    records.push_back(
        FormatRecentStatement({.statement = GetWord(500), .area = SearchArea::Authors}));
    return records;
}

}  // namespace vexo::bench
