// The input is a recent-statement record, the two indexes and the boundaries of two volumes.
#include <algorithm>

#include "core/search/hit_titles.h"
#include "core/search/postings.h"
#include "core/search/search_index.h"
#include "core/search/search_query.h"
#include "core/search/statement_editing.h"
#include "core/volume/catalog.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/seed_volume.h"
#include "mkdata/data_set.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

// Seeds packs with this list and Fuzz unpacks with it, so changing the order or the number of
// names changes what inputs already stored mean.
constexpr auto kFiles =
    std::to_array<std::string_view>({"cmb.dcr", "cmb.dcn", "16.dln", "16.dld", "17.dln", "17.dld",
                                     "cmb.dcd", "cmb.aun", "cmb.aur", "cmb.aud"});
// Few enough for some to be dropped.
constexpr std::size_t kMaxHits = 5;

// A search reads nothing of a volume but its header.
void WriteEmptyVolume(const std::string& number) {
    // The zero bytes are appended after the tag, so the file is longer than kIndexPositionsOffset
    // by the length of the tag.
    CSandbox::WriteFile(number + ".inf", std::string(kVolumeTag).append(kIndexPositionsOffset, 0));
    CSandbox::WriteFile(number + ".ttl", "");
    CSandbox::WriteFile(number + ".chk", "");
}

void ListWords(SearchArea area, std::span<const std::string> typed) {
    // The starting numbers lie just outside the index, at -1 and at the count, so that the first
    // and the last entry can be found too.
    Use(NextEntryWithHits(area, -1), PrevEntryWithHits(area, GetIndexCount(area)));
    IndexLookup lookup;
    for (const std::string& text : typed) {
        PrepareIndexLookup(lookup, text, area);
        std::optional<IndexMatch> match;
        // A lookup works in steps and gives no match until it is done. The loop has no limit of
        // its own: it relies on each lookup ending in a match, even for a word that the index
        // lacks.
        while (!match)
            match = LocateIndexEntry(lookup);
        Use(GetIndexEntry(area, match->entry.number));
    }
}

// Stepping to a document lands where walking one at a time would, and passes the same positions.
void StepThroughPostings(SearchArea area, const std::string& word) {
    // Both the lookup of the word and the opening of its postings can come back empty, and then
    // there is nothing to compare.
    const std::optional<IndexEntry> entry = LookupWord(area, word);
    std::optional<CPostingsCursor> walk = entry ? OpenPostings(area, *entry) : std::nullopt;
    if (!walk)
        return;
    std::optional<CPostingsCursor> skip = OpenPostings(area, *entry);
    std::uint64_t walked = 0;
    std::uint64_t skipped = 0;
    // The skipping cursor moves on every second round only, so it has to pass a key in between.
    // With keys 1, 2, 3 the walk reaches 2 alone, then 3, where the other jumps from 1 to 3. The
    // third round runs off the end, and the extra condition makes the other follow although it is
    // not its turn.
    for (bool step = false; walk->GetKey() != kEndOfPostings; step = !step) {
        walked += walk->GetPositions().GetCount();
        walk->Advance();
        if (step || walk->GetKey() == kEndOfPostings) {
            skipped += skip->SkipTo(walk->GetKey());
            Require(skip->GetKey() == walk->GetKey() &&
                        skip->GetPositions().GetCount() == walk->GetPositions().GetCount(),
                    "a step lands where the walk goes");
        }
    }
    // Equal keys at each landing do not show that the counts returned by SkipTo are right, so the
    // sums are compared as well.
    Require(skipped == walked, "a step passes the positions that the walk passes");
}

void Search(const RecentStatement& recent) {
    const TokenizedStatement tokens = Tokenize(recent.statement, recent.area);
    ListWords(recent.area, tokens.words);
    for (const std::string& word : tokens.words)
        StepThroughPostings(recent.area, word);
    // The query gets the token texts, while the index checks above use only the words among the
    // tokens.
    const SearchResult result =
        CSearchQuery(kMaxHits).Run(tokens.tokenTexts, recent.GetParameters());
    // With 12 documents found 5 hits must remain, with 3 found all 3. Equal scores may stand next
    // to each other in any order.
    Require(result.hits.size() == std::min(result.documentsFound, kMaxHits) &&
                std::ranges::is_sorted(result.hits, std::greater(), &SearchHit::score),
            "the best hits are kept, best first");
    Require(std::ranges::all_of(result.hits, IsVolumeSelected, &SearchHit::volume),
            "hits lie in the selected volumes");

    CSearchResultSet set{.m_pHits = result.hits};
    // Each call must add a title, or this loop would not end.
    while (set.m_pTitles.size() < set.m_pHits.size())
        FetchNextTitle(set);
    for (const std::string& row : result.rows)
        Use(ParseSummaryRow(row));
}

void Fuzz(std::string_view input) {
    const RecentStatement recent = ParseRecentStatement(UnpackFiles(input, kFiles));
    WriteEmptyVolume("16");
    WriteEmptyVolume("17");
    // Constructed after the files are written, and kept in a variable so that it lives through
    // both searches.
    const CVolumeCatalog catalog;
    Search(recent);
    // The input decides which volumes are listed, so there may be none. Searching again with the
    // first one deselected gives the check on selected volumes something to exclude.
    if (!GetVolumes().empty()) {
        GetVolumes().front()->Deselect();
        Search(recent);
    }
}

Inputs Seeds() {
    // The data set is written once. All seeds carry the same files and differ only in the record
    // in front of them.
    mkdata::WriteDataSet(".", {{MakeSeedVolume(16), MakeSeedVolume(17)}, {"the", "a"}});
    Inputs seeds;
    for (const char* record :
         {"dose daily not safe|0|0|20|1", "(d* or risk) and not halve|1|0|20|0",
          "\"take and dose\" the risk|2|0|20|1", "dose daily/avoid~safe|3|0|3|0",
          "'dose risk' use|2|1|20|1", "dose & a|3|2|5|0", "dose not daily|3|0|2|1",
          "\"dose take\" or dose or daily", "quill or wren d and not x|0|3|20|1",
          "a* b* d* ((((h* i* n* r* s* t* u*|2|0|20|1"})
        seeds.push_back(PackFiles(record, kFiles));
    return seeds;
}

}  // namespace

const FuzzTarget kIndexTarget{"index", Fuzz, Seeds};

}  // namespace vexo::fuzz
