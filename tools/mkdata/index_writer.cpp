/*
 * Builds the word index, the author index and the sentence boundary files from the volumes of a
 * data set. Volumes are taken by ascending number and documents in order within them, and each
 * word or name found is added to an index builder in memory. The builders depend on that order,
 * because they look only at the latest posting of a term and later split its postings by volume.
 * Boundary files are written as each volume is done, the indexes once at the end.
 */
#include "mkdata/index_writer.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_map>

#include "core/base/markup_source.h"
#include "core/base/text_codes.h"
#include "core/search/postings.h"
#include "mkdata/layout.h"
#include "mkdata/volume_writer.h"
#include "mkdata/words.h"
#include "platform/ascii.h"

namespace vexo::mkdata {
namespace {

constexpr std::size_t kMaxCount = std::numeric_limits<std::uint16_t>::max();

// The words beyond the last offset that can be stored all share it.
std::uint16_t GetWordOffset(std::size_t index) {
    // Offsets count from 1. The bits above the mask are left for flags, which callers add with a
    // bitwise or.
    return std::min<std::size_t>(index + 1, kWordOffsetMask);
}

// The positions of one term in one document: a run of positionCount values in Term::positions,
// starting at firstPosition. Keeping an index rather than a pointer lets that vector grow.
struct Posting {
    DocumentKey key = 0;
    std::uint32_t firstPosition = 0;
    std::uint16_t positionCount = 0;
};

struct Term {
    std::string text;
    std::vector<Posting> postings;
    std::vector<std::uint16_t> positions;
};

// A volume with more documents than a group can count gets several groups.
std::vector<std::span<const Posting>> SplitIntoGroups(std::span<const Posting> rest) {
    std::vector<std::span<const Posting>> groups;
    while (!rest.empty()) {
        // A group ends where the volume changes, so the postings of a volume must stand together.
        const auto otherVolume = std::ranges::find_if(rest, [&](const Posting& posting) {
            return GetKeyVolume(posting.key) != GetKeyVolume(rest.front().key);
        });
        // A count has 16 bits, so 70,000 documents of one volume give groups of 65,535 and 4,465.
        groups.push_back(rest.first(std::min<std::size_t>(otherVolume - rest.begin(), kMaxCount)));
        rest = rest.subspan(groups.back().size());
    }
    return groups;
}

// Writes the number of groups, then for each group its volume, its number of documents and the
// documents. Each document has its number, its count of positions and the positions themselves.
void AppendPostings(std::string& file, const Term& term) {
    const auto groups = SplitIntoGroups(term.postings);
    AppendLittleEndian<std::uint16_t>(file, groups.size());
    for (const std::span<const Posting> group : groups) {
        const DocumentKey last = group.back().key;
        // Documents ascend within a group, so the last has the largest number and decides the
        // width for all of them. If it is 70,000, even document 5 takes 32 bits, and a flag beside
        // the volume number tells the reader.
        const bool isLong = GetKeyDocument(last) > kMaxCount;
        AppendLittleEndian<std::uint16_t>(file,
                                          GetKeyVolume(last) | (isLong ? kLongDocumentNumbers : 0));
        AppendLittleEndian<std::uint16_t>(file, group.size());
        for (const auto& [key, first, count] : group) {
            if (isLong)
                AppendLittleEndian<std::uint32_t>(file, GetKeyDocument(key));
            else
                AppendLittleEndian<std::uint16_t>(file, GetKeyDocument(key));
            AppendLittleEndian<std::uint16_t>(file, count);
            for (const std::uint16_t position : std::span(term.positions).subspan(first, count))
                AppendLittleEndian<std::uint16_t>(file, position);
        }
    }
}

class CIndexBuilder {
public:
    [[nodiscard]] bool IsEmpty() const { return m_terms.empty(); }

    // The entry keeps the letter case in which it was first added.
    Term& AddEntry(std::string_view text) {
        // Terms that differ only in letter case share one entry, as the key is in lower case.
        Term& term = m_terms[ToLower(text)];
        if (term.text.empty())
            term.text = text;
        return term;
    }

    // Occurrences must come in the order in which they are stored.
    void AddOccurrence(std::string_view text, DocumentKey key, std::uint16_t position) {
        Term& term = AddEntry(text);
        // Only the latest posting is compared. Title and body share one because they are added in
        // turn under the same key; a return to an earlier document would start a second posting
        // for it.
        if (term.postings.empty() || term.postings.back().key != key)
            term.postings.push_back({key, static_cast<std::uint32_t>(term.positions.size())});
        // The count is stored in 16 bits, so occurrences after the first 65,535 in a document are
        // dropped.
        if (term.postings.back().positionCount == kMaxCount)
            return;
        ++term.postings.back().positionCount;
        term.positions.push_back(position);
    }

    // The files' names differ in the letter after `stem`. The entries follow `head`.
    void Write(const std::string& directory, const std::string& stem, std::string head) const;

private:
    std::unordered_map<std::string, Term> m_terms;
};

void CIndexBuilder::Write(const std::string& directory, const std::string& stem,
                          std::string head) const {
    // The hash map has no useful order, so the entries are sorted here by their lower-case text.
    // The views and pointers refer to m_terms, which does not change during the write.
    std::map<std::string_view, const Term*> sorted;
    for (const auto& [lowerCase, term] : m_terms)
        sorted.emplace(lowerCase, &term);

    std::string entries = std::move(head);
    std::string offsets;
    std::string postings;
    for (const auto& [lowerCase, term] : sorted) {
        // The offset is taken before the entry is added and includes the head, so the first entry
        // starts at the head's size.
        AppendLittleEndian<std::uint32_t>(offsets, entries.size());
        entries.append(term->text).push_back('\0');
        // An entry without postings, such as a stop word, is still listed, with kNoOffset in place
        // of a position.
        const bool unindexed = term->postings.empty();
        AppendLittleEndian<std::uint32_t>(entries, unindexed ? kNoOffset : postings.size());
        if (!unindexed)
            AppendPostings(postings, *term);
    }
    // The stem "cmb.dc" gives cmb.dcr for the entries, cmb.dcn for their offsets and cmb.dcd for
    // the postings.
    WriteDataFile(directory, stem + 'r', entries);
    WriteDataFile(directory, stem + 'n', offsets);
    WriteDataFile(directory, stem + 'd', postings);
}

void AppendBoundaries(std::string& file, const std::vector<TextWord>& words) {
    std::string starts;
    // Words past this limit would all have the same offset, so a boundary there could not be told
    // from the last one.
    for (std::size_t i = 0; i < std::min<std::size_t>(words.size(), kWordOffsetMask); ++i) {
        if (words[i].startsSentence)
            AppendLittleEndian<std::uint16_t>(
                starts, GetWordOffset(i) | (words[i].startsParagraph ? kStartsParagraph : 0));
    }
    // The count goes before the starts but is known only after them, hence the separate string.
    AppendLittleEndian<std::uint16_t>(file, starts.size() / sizeof(std::uint16_t));
    file += starts;
}

// How many bytes at the start of the body are a caption.
std::size_t GetCaptionLength(const Entry& entry) {
    switch (entry.kind) {
        case Kind::Figure:
        case Kind::Structure: return entry.body.size();
        // Without a break, find returns npos, which is larger than any position, so the whole body
        // counts as caption.
        case Kind::Table: return entry.body.find(TC_BREAK);
        default: return 0;
    }
}

class CDataSetIndexer {
public:
    CDataSetIndexer(std::string directory, const StopWords& stopWords)
        : m_directory(std::move(directory)), m_stopWords(stopWords) {
        // Stop words are entered without occurrences, so they appear in the index even though
        // AddWords passes over them.
        for (const std::string& word : stopWords)
            m_words.AddEntry(word);
    }

    // In ascending order of their numbers.
    void AddVolume(const Volume& volume);
    void Write(std::string volumeList) const;

private:
    void AddWords(const std::vector<TextWord>& words, DocumentKey key, std::uint16_t flags,
                  std::size_t captionLength = 0);
    void AddAuthors(std::string_view names, DocumentKey key);

    std::string m_directory;
    // Held by reference, so the set must outlive the indexer.
    const StopWords& m_stopWords;
    CIndexBuilder m_words;
    CIndexBuilder m_authors;
};

void CDataSetIndexer::AddVolume(const Volume& volume) {
    const Layout layout = LayOut(volume);
    const Entry* titleGraphic = volume.titleGraphic ? &*volume.titleGraphic : nullptr;
    std::string offsets;
    std::string boundaries;
    // Document numbers start at 1, so the offset of document n is the value at place n - 1 in the
    // offsets file.
    for (DocumentNumber document = 1; document < layout.records.size(); ++document) {
        const Entry* entry = layout.records[document].entry;
        if (!entry || entry->kind == Kind::Alias || entry == titleGraphic) {
            // A number without a document of its own still takes a place, or the offsets of later
            // documents would shift.
            AppendLittleEndian<std::uint32_t>(offsets, kNoOffset);
            continue;
        }
        const DocumentKey key = MakeDocumentKey(volume.number, document);
        // Source markup is converted first, so that its codes are not taken for words.
        const std::vector<TextWord> body =
            FindWords(entry->inMarkupSource ? ConvertBraceCodes(entry->body) : entry->body);
        // Title and body both count their words from 1, and kInTitle keeps the two apart.
        AddWords(FindWords(entry->title), key, kInTitle);
        AddWords(body, key, 0, GetCaptionLength(*entry));
        AddAuthors(entry->author, key);
        AppendLittleEndian<std::uint32_t>(offsets, boundaries.size());
        AppendBoundaries(boundaries, body);
    }
    const std::string name = std::to_string(volume.number);
    WriteDataFile(m_directory, name + std::string(kBoundaryOffsetsExtension), offsets);
    WriteDataFile(m_directory, name + std::string(kBoundariesExtension), boundaries);
}

void CDataSetIndexer::Write(std::string volumeList) const {
    m_words.Write(m_directory, "cmb.dc", std::move(volumeList));
    // The word index is written even when it has no entries, as it carries the list of volumes.
    if (!m_authors.IsEmpty())
        m_authors.Write(m_directory, "cmb.au", {});
}

void CDataSetIndexer::AddWords(const std::vector<TextWord>& words, DocumentKey key,
                               std::uint16_t flags, std::size_t captionLength) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint16_t caption = words[i].at < captionLength ? kInCaption : 0;
        // The offset comes from the place among all words, so skipped stop words leave gaps: in
        // "failure of heart" with "of" as a stop word, the others get 1 and 3.
        if (!m_stopWords.contains(words[i].text))
            m_words.AddOccurrence(words[i].text, key, GetWordOffset(i) | flags | caption);
    }
}

void CDataSetIndexer::AddAuthors(std::string_view names, DocumentKey key) {
    const std::string plain = StripMarkup(names);
    std::size_t count = 0;
    for (const std::string_view piece : Split(plain, ';')) {
        const std::string_view name = TrimTrailingPunct(TrimBlanks(piece));
        // The number rises only for names that are not empty, so "A; ; B" gives 1 and 2. Long
        // names are cut, and two that agree up to the cut share an entry.
        if (!name.empty())
            m_authors.AddOccurrence(name.substr(0, kMaxEntryLength), key, GetWordOffset(count++));
    }
}

}  // namespace

void WriteIndexes(const std::string& directory, const DataSet& dataSet) {
    std::string volumeList;
    AppendLittleEndian<std::uint16_t>(volumeList, dataSet.volumes.size());
    // The list keeps the order of the data set, while indexing needs ascending numbers, so the
    // volumes are sorted through pointers rather than copied.
    std::map<VolumeNumber, const Volume*> ascending;
    for (const Volume& volume : dataSet.volumes) {
        AppendLittleEndian<std::uint16_t>(volumeList, volume.number);
        ascending.emplace(volume.number, &volume);
    }

    CDataSetIndexer indexer(directory, dataSet.stopWords);
    for (const auto& [number, volume] : ascending)
        indexer.AddVolume(*volume);
    indexer.Write(std::move(volumeList));
}

}  // namespace vexo::mkdata
