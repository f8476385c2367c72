/*
 * Puts out the lists of documents that wait to be saved or printed, and collects search hits to
 * fill them. Both ways of output call the `output` function first and remove documents only when
 * it reports success. QuerySaveLists builds on that at the program's end, with No, Yes and Cancel
 * leading to different results.
 */
#include "core/notes/pending_list.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "core/search/search_state.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr std::size_t kUnfetchedHits = 100;

bool OfferOutput(CPendingList& list, std::string_view question) {
    const Answer answer = GetPrompter().Ask(question, Buttons::YesNoCancel);
    // No lets the program end with the list as it is; Cancel does not, nor does a Yes whose output
    // fails.
    return answer == Answer::No || (answer == Answer::Yes && list.OutputAll());
}

// There can be thousands, too many for AddUnique.
CSaveList CollectHits(std::size_t count) {
    const std::span hits(g_pSearchState.m_pHits);
    CSaveList list;
    std::set<std::pair<VolumeNumber, ItemNumber>> seen;
    for (const SearchHit& hit : hits.first(std::min(count, hits.size()))) {
        // The set only filters: the list keeps the order of the hits, and the first of several
        // equal ones stays.
        if (seen.emplace(hit.volume, hit.item).second)
            list.Add({hit.volume, hit.item});
    }
    return list;
}

}  // namespace

bool CPendingList::Add(const CSaveList& more) {
    // Counted before duplicates are dropped: 200 held and 60 more are refused, even if 20 of those
    // are held already.
    if (items.size() + more.size() > kMaxSaveListItems)
        return false;
    items.Merge(more);
    return true;
}

bool CPendingList::OutputAll() {
    if (!output(items))
        return false;
    items.DeleteAll();
    return true;
}

bool CPendingList::OutputItem(std::size_t index) {
    CSaveList one;
    // A list of its own, because `output` takes only whole lists; the original entry stays until
    // it is done.
    one.Add(items[index]);
    if (!output(one))
        return false;
    items.DeleteAt(index);
    return true;
}

bool QuerySaveLists(CPendingList& saveList, CPendingList& printList) {
    // A Yes whose output did not happen keeps the program, and that list, for another try.
    if (!saveList.items.empty() && !OfferOutput(saveList,
                                                "You have items remaining to be saved. "
                                                "Do you want to save these before quitting?"))
        return false;
    // Asked only once the save list is settled. A Cancel here does not bring back documents that
    // were already saved.
    return printList.items.empty() || OfferOutput(printList,
                                                  "You have items remaining to be printed. "
                                                  "Do you want to print these before quitting?");
}

CSaveList CollectAllHits() {
    return CollectHits(g_pSearchState.m_pHits.size());
}

CSaveList CollectFetchedHits() {
    const std::size_t fetched = g_pSearchState.m_pTitles.size();
    return CollectHits(fetched > 0 ? fetched : kUnfetchedHits);
}

}  // namespace vexo
