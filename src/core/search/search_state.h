#pragma once

#include <string>
#include <vector>

#include "core/volume/volume.h"

namespace vexo {

// The values of these two are stored in recent-statement records.
enum class SearchArea { TitlesAndText, TitlesOnly, CaptionsOnly, Authors };
enum class SearchWithin { Document, Paragraph, Sentence, Proximity };

struct SearchHit {
    bool operator==(const SearchHit&) const = default;

    int score = 0;
    VolumeNumber volume = 0;
    ItemNumber item = 0;
};

// How a hit is listed. The texts are one line of document text each.
struct HitTitle {
    int score = 0;
    VolumeNumber volume = 0;
    std::string parentPath;
    std::string title;
};

// A full-text search as it travels through the program. The Search dialog works on a copy.
struct CSearchResultSet {
    static constexpr int kNoHit = -1;

    // Forgets the results and the summary; the recent statements and the statement's words stay.
    void Clear();

    // Null when m_nCurHit names no hit.
    [[nodiscard]] const SearchHit* GetCurrentHit() const;

    // Best first.
    std::vector<SearchHit> m_pHits;
    // Of the first hits, as far as they have been fetched.
    std::vector<HitTitle> m_pTitles;
    // The summary that the Search dialog showed.
    std::vector<std::string> m_pResultRows;
    // Or in its place, for a statement that was not run, why not.
    std::string m_refusal;
    // "statement|within|area|proximity|or", newest first.
    std::vector<std::string> m_pRecentStatements;
    std::vector<std::string> m_pStatementWords;
    int m_nCurHit = kNoHit;
    // What documents show marked: drug names, their words joined by '_', and the matched terms.
    std::vector<std::string> m_pDrugMarks;
    std::vector<std::string> m_pHighlightWords;
};

// The current search.
inline CSearchResultSet g_pSearchState;

}  // namespace vexo
