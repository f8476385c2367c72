#include "mkdata/words.h"

#include <utility>

#include "core/base/text_codes.h"
#include "core/search/index_format.h"
#include "core/search/tokenizer.h"
#include "platform/ascii.h"

namespace vexo::mkdata {
namespace {

constexpr bool StartsCodePair(char c) {
    return c == TC_STYLE || c == TC_LITERAL || c == TC_PICTURE || c == TC_KEEP;
}

// An apostrophe at the end closes a quotation or marks a plural's possessive.
std::string_view GetLeadingWord(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && IsWordCharacter(text[length]))
        ++length;
    while (text[length - 1] == '\'')
        --length;
    return text.substr(0, length);
}

}  // namespace

std::vector<TextWord> FindWords(std::string_view text) {
    std::vector<TextWord> words;
    StyleWord style = 0;
    bool afterStop = false;
    TextWord next{.startsSentence = true, .startsParagraph = true};
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (StartsCodePair(c)) {
            const char code = c == TC_STYLE && at + 1 < text.size() ? text[at + 1] : '\0';
            style = ToggleStyleBit(code, style);
            at = code == TS_LINK ? SkipLinkTarget(text, at + 2) : at + 2;
        } else if (IsWordStart(c) && !(style & (SF_SYMBOL | SF_SYMZWP))) {
            const std::string_view word = GetLeadingWord(text.substr(at));
            next.text = ToLower(word.substr(0, kMaxEntryLength));
            next.at = at;
            words.push_back(std::exchange(next, {}));
            afterStop = false;
            at += word.size();
        } else {
            next.startsParagraph |= c == TC_BREAK.front();
            next.startsSentence |= next.startsParagraph || (afterStop && IsBlank(c));
            afterStop = c == '.' || c == '?' || c == '!' || (afterStop && !IsDigit(c) && c != ',');
            ++at;
        }
    }
    return words;
}

std::string MarkWords(std::string_view text, const StopWords& stopWords) {
    std::string marked;
    std::size_t copied = 0;
    for (const TextWord& word : FindWords(text)) {
        const std::string_view before = text.substr(copied, word.at - copied);
        marked += before;
        copied = word.at;
        // TS_FIXED has the value of a mark.
        const bool hasMark = before.ends_with(TC_SECTION) &&
                             (before.size() == 1 || !StartsCodePair(before[before.size() - 2]));
        if (!hasMark && !stopWords.contains(word.text))
            marked += TC_SECTION;
    }
    return marked.append(text.substr(copied));
}

}  // namespace vexo::mkdata
