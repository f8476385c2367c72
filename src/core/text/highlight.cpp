/*
 * Adds and removes highlight codes, leaving the characters of the text as they are. A CMarker
 * moves through the input once, front to back, while the Match functions tell how much of an entry
 * stands at the current place. The same code opens and closes a mark, so marks go in as pairs.
 * MarkHighlights and RemarkSearchWords step over codes and symbol runs whole, so that no match is
 * sought inside them.
 */
#include "core/text/highlight.h"

#include <algorithm>
#include <utility>

#include "core/base/text_codes.h"
#include "core/text/text_token.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// Moves a text to the output piece by piece.
class CMarker {
public:
    explicit CMarker(std::string_view text) : m_rest(text) {}

    [[nodiscard]] std::string_view Rest() const { return m_rest; }

    void Copy(std::size_t count) {
        count = std::min(count, m_rest.size());
        m_output += m_rest.substr(0, count);
        m_rest.remove_prefix(count);
    }

    template <typename Predicate>
    void CopyWhile(Predicate matches) {
        Copy(std::ranges::find_if_not(m_rest, matches) - m_rest.begin());
    }

    void AddCode(char code) { m_output += StyleCode(code); }

    // Wraps the first match in `code`. `match` gives an entry's length at the start of a text, or
    // 0.
    template <typename Match>
    void MarkFirst(std::span<const std::string> entries, char code, Match match) {
        // One match ends the search, so the entries of a list never mark the same place twice. A
        // length of 0 counts as no match, which keeps empty pairs of codes out of the text.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (const std::size_t length = match(m_rest, *entry); length > 0) {
                AddCode(code);
                Copy(length);
                AddCode(code);
                return;
            }
        }
    }

    std::string Take() { return std::move(m_output); }

private:
    // A view into the caller's text, which must outlive the marker; RemarkSearchWords holds its
    // stripped copy in a local while the marker runs.
    std::string_view m_rest;
    std::string m_output;
};

std::size_t MatchPrefix(std::string_view text, std::string_view entry) {
    return StartsWithNoCase(text, entry) ? entry.size() : 0;
}

std::size_t MatchWord(std::string_view text, std::string_view word) {
    // "cat" fails on "cats" but matches on "cat," and at the very end of the text.
    return word.size() < text.size() && IsAlnum(text[word.size()]) ? 0 : MatchPrefix(text, word);
}

// A word of the index goes on over apostrophes between its letters or digits, as in "weaver's".
std::size_t MatchIndexWord(std::string_view text, std::string_view word) {
    // In "weaver' loom" a blank follows the apostrophe, so "weaver" still matches. The min keeps
    // substr from throwing when the word is longer than the text.
    const std::string_view after = text.substr(std::min(word.size(), text.size()));
    const std::size_t quotes = std::min(after.find_first_not_of('\''), after.size());
    const bool goesOn = quotes > 0 && quotes < after.size() && IsAlnum(after[quotes]);
    return goesOn ? 0 : MatchWord(text, word);
}

// The leading words of a name are a match too, but a single letter is not.
std::size_t MatchDrugName(std::string_view text, std::string_view name) {
    std::size_t matched = 0;
    std::size_t at = 0;
    // For "vitamin_b" on "vitamin B12" the first word matches and "b" fails before the digit, so
    // the result is 7.
    for (const std::string_view word : Split(name, '_')) {
        if (at > text.size() || MatchWord(text.substr(at), word) == 0)
            break;
        matched = at + word.size();
        // Steps over the one character between two words, whatever it is, and over a section mark
        // behind it. `at` may then lie one past the end, which the test at the top of the loop
        // catches before substr would throw.
        at = matched + 1;
        if (at < text.size() && text[at] == TC_SECTION)
            ++at;
    }
    // A word of the name may itself end in punctuation; cutting it puts the closing code right
    // behind a letter or digit.
    while (matched > 0 && !IsAlnum(text[matched - 1]))
        --matched;
    return matched > 1 ? matched : 0;
}

bool IsCode(char c) {
    return c == TC_STYLE || c == TC_KEEP || c == TC_LITERAL;
}

bool OpensWithSymbolCode(std::string_view text) {
    return text.size() >= 2 && text[0] == TC_STYLE &&
           (text[1] == TS_SYMBOL || text[1] == TS_SYMZWP);
}

// The bytes of a symbol run, like the hexadecimal digits of a link's target, only look like text,
// so both are taken whole.
std::size_t CodeLength(std::string_view text) {
    if (!OpensWithSymbolCode(text))
        return ReadToken(text, 0).next;
    // Runs up to and including the next code of either symbol style. A run that is never closed
    // gives two more than the text's size, so callers must clamp the result, as Copy and OpensTerm
    // do.
    std::size_t end = 2;
    while (end < text.size() && !OpensWithSymbolCode(text.substr(end)))
        ++end;
    return end + 2;
}

// A guillemet without its partner on the line would turn all that follows into one endless line.
bool OpensTerm(std::string_view text) {
    // The first character is dropped unseen, so `text` must start with the opening guillemet.
    // Codes are skipped whole, lest a byte inside one pass for a guillemet or a line end.
    for (text.remove_prefix(1); !text.empty() && text[0] != '\r' && text[0] != kTermOpen;) {
        if (text[0] == kTermClose)
            return true;
        text.remove_prefix(IsCode(text[0]) ? std::min(CodeLength(text), text.size()) : 1);
    }
    return false;
}

}  // namespace

std::string MarkHighlights(std::string_view text, std::span<const std::string> highlightWords,
                           std::span<const std::string> drugMarks) {
    CMarker marker(text);
    bool inTerm = false;
    while (!marker.Rest().empty()) {
        const char c = marker.Rest().front();
        if (IsCode(c)) {
            marker.Copy(CodeLength(marker.Rest()));
        } else if (IsAlnum(c)) {
            // Names are tried only where a stretch of letters and digits begins. CopyWhile then
            // takes what is left of it, so no name is found in midword and the loop moves on even
            // without a match.
            marker.MarkFirst(drugMarks, TS_DRUGMARK, MatchDrugName);
            marker.CopyWhile(IsAlnum);
        } else {
            if (c == kTermOpen && !inTerm && OpensTerm(marker.Rest())) {
                marker.AddCode(TS_NOBREAK);
                inTerm = true;
            }
            marker.Copy(1);
            // The code goes in behind the closing guillemet, keeping it inside the term. A closing
            // one with no term open adds nothing, since a lone code would start a stretch instead
            // of ending one.
            if (c == kTermClose && std::exchange(inTerm, false))
                marker.AddCode(TS_NOBREAK);
            if (c == TC_SECTION)
                marker.MarkFirst(highlightWords, TS_HIT, MatchIndexWord);
        }
    }
    return marker.Take();
}

std::string MarkTitleHighlights(std::string_view text,
                                std::span<const std::string> highlightWords) {
    CMarker marker(text);
    while (!marker.Rest().empty()) {
        // In "Smith J; Weaver K" the entries are tried at "Smith" and again at "Weaver". Only the
        // beginning has to match, so "smi" marks three letters of "Smith".
        marker.MarkFirst(highlightWords, TS_HIT, MatchPrefix);
        marker.CopyWhile([](char c) { return c != ';' && c != '.'; });
        marker.CopyWhile([](char c) { return !IsAlnum(c); });
    }
    return marker.Take();
}

std::string RemoveSearchMarks(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const TextToken token = ReadToken(text, at);
        // Opening and closing marks are the same code, so one test drops both.
        if (!token.IsStyle(TS_HIT))
            kept += text.substr(at, token.next - at);
        at = token.next;
    }
    return kept;
}

std::string RemarkSearchWords(std::string_view text, std::span<const std::string> highlightWords) {
    // The old marks must go first: one standing right behind a section mark would hide the word
    // from MatchIndexWord, which compares from that very byte.
    const std::string unmarked = RemoveSearchMarks(text);
    CMarker marker(unmarked);
    while (!marker.Rest().empty()) {
        const char c = marker.Rest().front();
        if (IsCode(c)) {
            marker.Copy(CodeLength(marker.Rest()));
            continue;
        }
        marker.Copy(1);
        if (c == TC_SECTION)
            marker.MarkFirst(highlightWords, TS_HIT, MatchIndexWord);
    }
    return marker.Take();
}

}  // namespace vexo
