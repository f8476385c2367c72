// Finding entries in the catalogue's indexes. The area names the index: Authors the author index,
// any other the word index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/postings.h"
#include "core/search/search_state.h"

namespace vexo {

// Counts from 0. Signed, so that -1 can stand before the first entry.
using EntryNumber = std::int32_t;

struct IndexEntry {
    EntryNumber number = 0;
    std::string text;                       // at most kMaxEntryLength characters
    std::optional<std::uint32_t> postings;  // their offset; none for an unindexed word
};

[[nodiscard]] EntryNumber GetIndexCount(SearchArea area);

// An entry that cannot be read has postings in no volume.
[[nodiscard]] IndexEntry ReadIndexEntry(SearchArea area, EntryNumber number);

// None for an unindexed word. Asks for the postings file if the catalogue did not find it.
[[nodiscard]] std::optional<CPostingsCursor> OpenPostings(SearchArea area, const IndexEntry& entry);

enum class EntryHits { InSelectedVolumes, Elsewhere, NoPostings };

[[nodiscard]] EntryHits HasHitsInSelectedVolumes(SearchArea area, const IndexEntry& entry);

// A row of the word list, which shows only the entries with hits in the selected volumes.
struct WordListEntry {
    std::string text;
    EntryHits hits = EntryHits::NoPostings;
};

[[nodiscard]] WordListEntry GetIndexEntry(SearchArea area, EntryNumber number);

// The nearest entry after or before `number` with hits in the selected volumes. Start from -1 for
// the first such entry and from the count for the last.
[[nodiscard]] std::optional<IndexEntry> NextEntryWithHits(SearchArea area, EntryNumber number);
[[nodiscard]] std::optional<IndexEntry> PrevEntryWithHits(SearchArea area, EntryNumber number);

// Where a search for a text ends: on the entry equal to it, else on the first that sorts after it,
// else on the last. Case never matters.
struct IndexMatch {
    enum class Kind { Exact, Prefix, Neither };

    IndexEntry entry;
    Kind kind = Kind::Neither;
};

// None when the index is empty.
[[nodiscard]] std::optional<IndexMatch> BinarySearchIndex(SearchArea area, std::string_view text);

[[nodiscard]] std::optional<IndexEntry> LookupWord(SearchArea area, std::string_view text);

struct WildcardExpansion {
    std::vector<std::string> entries;
    bool complete = true;  // false when there are more than an expansion has room for
};

// The entries with hits in the selected volumes that start with what stands before the first '*'.
[[nodiscard]] WildcardExpansion ExpandWildcard(SearchArea area, std::string_view pattern);

// A binary search that is taken one step at a time while the user types.
struct IndexLookup {
    EntryNumber low = -1;   // sorts before the text
    EntryNumber high = -1;  // the answer is here at the latest
    SearchArea area = SearchArea::TitlesAndText;
    std::string text;
};

// Aims the lookup at another text, keeping those of its bounds that still hold.
void PrepareIndexLookup(IndexLookup& lookup, std::string_view text, SearchArea area);

// Reads one entry; none while the search goes on. In an empty index it ends on an empty entry 0.
[[nodiscard]] std::optional<IndexMatch> LocateIndexEntry(IndexLookup& lookup);

}  // namespace vexo
