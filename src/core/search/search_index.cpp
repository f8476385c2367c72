/*
 * Finds entries in the sorted author and word indexes and tells which have postings in the volumes
 * selected for search. Entries are read through an offset table into the entries file, and an
 * entry's own offset then opens a cursor on its postings. Exact lookup and wildcard expansion run
 * the same stepwise binary search as a lookup made while typing. All of it shares the files in
 * g_catalogFiles, whose positions move with each read.
 */
#include "core/search/search_index.h"

#include <algorithm>
#include <utility>

#include "core/volume/catalog.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// Applied to the unsigned count before the cast to EntryNumber, so a huge count cannot turn
// negative there.
constexpr std::uint32_t kMaxEntries = 1 << 24;
// Of an expansion's entries with one separator each.
constexpr std::size_t kMaxExpansionLength = 199;
// Beyond the end of any file, where a list of postings is empty.
constexpr std::uint32_t kUnreadableOffset = kNoOffset - 1;

IndexFiles& GetIndexFiles(SearchArea area) {
    return area == SearchArea::Authors ? g_catalogFiles.authors : g_catalogFiles.words;
}

// `from` itself is not tested: -1 with a step of 1 begins at entry 0, and a count of 10 with a
// step of -1 at entry 9.
std::optional<IndexEntry> FindEntryWithHits(SearchArea area, EntryNumber from, int step) {
    for (EntryNumber number = from + step; number >= 0 && number < GetIndexCount(area);
         number += step) {
        IndexEntry entry = ReadIndexEntry(area, number);
        if (HasHitsInSelectedVolumes(area, entry) == EntryHits::InSelectedVolumes)
            return entry;
    }
    return std::nullopt;
}

// Moves one of the bounds, or ends the search.
std::optional<IndexMatch> BinarySearchIndexRange(SearchArea area, EntryNumber& low,
                                                 EntryNumber& high, std::string_view text) {
    // Rounding up lets the step reach `high` once the bounds are adjacent: -1 and 4 give 2, then 2
    // and 4 give 3, then 2 and 3 give 3, which ends the search. In an empty index both bounds are
    // -1, and the max turns that into 0.
    const EntryNumber middle = std::max(0, low + (high - low + 1) / 2);
    IndexEntry entry = ReadIndexEntry(area, middle);
    const int order = CompareNoCase(entry.text, text);
    if (order == 0)
        return IndexMatch{std::move(entry), IndexMatch::Kind::Exact};
    // Nothing is left between the bounds, so this entry is the answer, even when it is the last
    // one and sorts before the text.
    if (middle >= high) {
        const bool isPrefix = StartsWithNoCase(entry.text, text);
        return IndexMatch{std::move(entry),
                          isPrefix ? IndexMatch::Kind::Prefix : IndexMatch::Kind::Neither};
    }
    (order < 0 ? low : high) = middle;
    return std::nullopt;
}

}  // namespace

EntryNumber GetIndexCount(SearchArea area) {
    return static_cast<EntryNumber>(std::min<std::uint32_t>(
        area == SearchArea::Authors ? GetAuthorIndexCount() : GetWordIndexCount(), kMaxEntries));
}

IndexEntry ReadIndexEntry(SearchArea area, EntryNumber number) {
    IndexFiles& files = GetIndexFiles(area);
    IndexEntry entry{.number = number, .postings = kUnreadableOffset};
    if (number < 0 || number >= GetIndexCount(area))
        return entry;

    // The table holds one 32-bit offset per entry, so that of entry 3 is at byte 12. Both files
    // are shared between reads, so their state is cleared for the check below to judge this read
    // alone.
    files.offsets.ClearState().Seek(number * sizeof(std::uint32_t));
    files.entries.ClearState().Seek(files.offsets.ReadNumber<std::uint32_t>());
    entry.text = files.entries.ReadString(kMaxEntryLength);
    const auto postings = files.entries.ReadNumber<std::uint32_t>();
    // After a failed read the entry keeps kUnreadableOffset and so counts as Elsewhere; nullopt is
    // left for words that have no postings.
    if (files.offsets.IsGood() && files.entries.IsGood())
        entry.postings = postings == kNoOffset ? std::nullopt : std::optional(postings);
    return entry;
}

std::optional<CPostingsCursor> OpenPostings(SearchArea area, const IndexEntry& entry) {
    if (!entry.postings)
        return std::nullopt;
    CBufferedFile& postings = GetIndexFiles(area).postings;
    if (!postings.IsOpen())
        postings.Open(LocateDataFile(area == SearchArea::Authors ? "cmb.aud" : "cmb.dcd"),
                      OpenMode::Read);
    return CPostingsCursor(postings, *entry.postings);
}

EntryHits HasHitsInSelectedVolumes(SearchArea area, const IndexEntry& entry) {
    const std::optional<CPostingsCursor> cursor = OpenPostings(area, entry);
    if (!cursor)
        return EntryHits::NoPostings;
    return cursor->GetKey() == kEndOfPostings ? EntryHits::Elsewhere : EntryHits::InSelectedVolumes;
}

WordListEntry GetIndexEntry(SearchArea area, EntryNumber number) {
    const IndexEntry entry = ReadIndexEntry(area, number);
    return {entry.text, HasHitsInSelectedVolumes(area, entry)};
}

std::optional<IndexEntry> NextEntryWithHits(SearchArea area, EntryNumber number) {
    return FindEntryWithHits(area, number, 1);
}

std::optional<IndexEntry> PrevEntryWithHits(SearchArea area, EntryNumber number) {
    return FindEntryWithHits(area, number, -1);
}

std::optional<IndexMatch> BinarySearchIndex(SearchArea area, std::string_view text) {
    if (GetIndexCount(area) == 0)
        return std::nullopt;
    IndexLookup lookup;
    PrepareIndexLookup(lookup, text, area);
    std::optional<IndexMatch> match;
    while (!match)
        match = LocateIndexEntry(lookup);
    return match;
}

std::optional<IndexEntry> LookupWord(SearchArea area, std::string_view text) {
    const std::optional<IndexMatch> match = BinarySearchIndex(area, text);
    if (!match || match->kind != IndexMatch::Kind::Exact)
        return std::nullopt;
    return match->entry;
}

WildcardExpansion ExpandWildcard(SearchArea area, std::string_view pattern) {
    const std::string_view prefix = pattern.substr(0, pattern.find('*'));
    WildcardExpansion expansion;
    const std::optional<IndexMatch> first = BinarySearchIndex(area, prefix);
    if (!first)
        return expansion;

    std::size_t length = 0;
    // The index is sorted, so the entries with the prefix stand together from the match on, and
    // the first without it ends the walk.
    for (EntryNumber number = first->entry.number; number < GetIndexCount(area); ++number) {
        IndexEntry entry = ReadIndexEntry(area, number);
        if (!StartsWithNoCase(entry.text, prefix))
            break;
        if (HasHitsInSelectedVolumes(area, entry) != EntryHits::InSelectedVolumes)
            continue;
        // Only entries with hits use up room. Nineteen of 9 characters cost 190; a twentieth would
        // make 200, so it is left out and the expansion is incomplete.
        length += entry.text.size() + 1;
        expansion.complete = length <= kMaxExpansionLength;
        if (!expansion.complete)
            break;
        expansion.entries.push_back(std::move(entry.text));
    }
    return expansion;
}

void PrepareIndexLookup(IndexLookup& lookup, std::string_view text, SearchArea area) {
    // Entries are read no longer than this, so a longer text could never equal one.
    lookup.text = text.substr(0, kMaxEntryLength);
    lookup.area = area;
    EntryNumber& low = lookup.low;
    EntryNumber& high = lookup.high;
    const EntryNumber last = GetIndexCount(area) - 1;
    if (low < -1 || low > last)
        low = -1;
    if (high < 0 || high > last || high < low)
        high = last;

    const auto compare = [&](EntryNumber number) {
        return CompareNoCase(ReadIndexEntry(area, number).text, lookup.text);
    };
    // With 100 entries and bounds 40 and 41, a text before entry 40 gives -1 and 40, one after
    // entry 41 gives 41 and 99, and one equal to entry 40 gives 40 and 40, found in the next step.
    // A `high` on the last entry always holds and is not read.
    if (const int order = low >= 0 ? compare(low) : -1; order >= 0) {
        high = low;
        low = order > 0 ? -1 : low;
    } else if (const int highOrder = high < last ? compare(high) : 1; highOrder <= 0) {
        low = high;
        high = highOrder < 0 ? last : high;
    }
}

std::optional<IndexMatch> LocateIndexEntry(IndexLookup& lookup) {
    return BinarySearchIndexRange(lookup.area, lookup.low, lookup.high, lookup.text);
}

}  // namespace vexo
