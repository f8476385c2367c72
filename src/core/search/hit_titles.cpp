#include "core/search/hit_titles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/text_codes.h"
#include "core/text/text_token.h"
#include "core/volume/catalog.h"

namespace vexo {
namespace {

// Its hits are named by three levels of headings, not by one.
constexpr VolumeNumber kDeeplyTitledVolume = 51;

// One line without emphasis. The styles that change what a character means stay, and end with it.
std::string ReadTitle(const CVolume& volume, ItemNumber item) {
    constexpr char kMeaningful[] = {TS_SYMBOL, TS_SYMZWP, TS_SUPER, TS_SUB, TS_RESET};
    const std::string title = volume.GetTitle(item);
    std::string line;
    bool styled = false;
    for (TextToken token = ReadToken(title, 0); token.kind != TextToken::Kind::End;
         token = ReadToken(title, token.next)) {
        if (token.FillsColumn()) {
            line += static_cast<unsigned char>(token.value) < ' ' ? ' ' : token.value;
        } else if (std::ranges::any_of(kMeaningful, [&](char c) { return token.IsStyle(c); })) {
            line += StyleCode(token.value);
            styled = true;
        }
    }
    return styled ? line + StyleCode(TS_RESET) : line;
}

std::string ReadParentPath(const CVolume& volume, ItemNumber item) {
    const int levels = volume.GetNumber() == kDeeplyTitledVolume ? 3 : 1;
    std::string path;
    for (int level = 0; level < levels && IsItem(item = volume.GetParent(item)); ++level)
        path.insert(0, ReadTitle(volume, item) + (level > 0 ? ": " : ""));
    return path;
}

}  // namespace

int GetDisplayScore(int score, int bestScore) {
    constexpr int kFullScale = 10000;
    if (bestScore <= 0)
        return 0;
    // Beyond the full scale the factor would be 0.
    return bestScore > kFullScale ? score * 100 / bestScore
                                  : score * (kFullScale / bestScore) / 100;
}

void FetchNextTitle(CSearchResultSet& set) {
    const SearchHit& hit = set.m_pHits[set.m_pTitles.size()];
    HitTitle title{GetDisplayScore(hit.score, set.m_pHits.front().score), hit.volume};
    if (const CVolume* volume = FindVolume(hit.volume)) {
        title.parentPath = ReadParentPath(*volume, hit.item);
        title.title = ReadTitle(*volume, hit.item);
    }
    set.m_pTitles.push_back(std::move(title));
}

std::string BuildTitlesText(std::span<const HitTitle> titles) {
    std::string text;
    std::optional<int> score;
    for (const HitTitle& hit : titles) {
        if (std::exchange(score, hit.score) != hit.score)
            text.append("Score: ").append(std::to_string(hit.score)).append(TC_BREAK);
        text.append(hit.parentPath).append(TC_BREAK);
        text.append(hit.title).append(TC_BREAK).append(TC_BREAK);
    }
    return text;
}

}  // namespace vexo
