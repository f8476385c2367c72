#include "core/interact/date_typing.h"

#include <algorithm>
#include <vector>

#include "platform/ascii.h"

namespace vexo {
namespace {

// Between the parts of a date as people write it.
constexpr std::string_view kSeparators = "/-. ";
// The separators that a blank beside them does not make twice.
constexpr std::string_view kMarks = "/-.";

constexpr std::size_t Index(CDateTyping::Place place) {
    return static_cast<std::size_t>(place);
}

constexpr CDateTyping::Place PlaceOf(std::size_t index) {
    return static_cast<CDateTyping::Place>(index);
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsMark(char c) {
    return kMarks.find(c) != std::string_view::npos;
}

// A date as it comes from elsewhere, " 03 / 14 / 1951\n", as it would have been typed: blanks
// around the text go, those within become one, and none stays beside a mark.
std::string TidyPastedDate(std::string_view text) {
    std::string words;
    bool blank = false;
    for (const char c : text) {
        if (IsSpace(c)) {
            blank = !words.empty();
            continue;
        }
        if (blank)
            words += ' ';
        blank = false;
        words += c;
    }
    std::string tidy;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool besideMark =
            (i > 0 && IsMark(words[i - 1])) || (i + 1 < words.size() && IsMark(words[i + 1]));
        if (words[i] != ' ' || !besideMark)
            tidy += words[i];
    }
    return tidy;
}

std::vector<std::string> SplitAtSeparators(std::string_view text) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (CDateTyping::IsSeparator(c))
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

CDateTyping::CDateTyping(std::array<std::string, kParts> parts) : m_parts(std::move(parts)) {}

bool CDateTyping::IsSeparator(char c) {
    return kSeparators.find(c) != std::string_view::npos;
}

std::optional<std::string> CDateTyping::Fit(Place part, std::string_view text) {
    const auto partsAfter = static_cast<std::ptrdiff_t>(kParts - 1 - Index(part));
    const auto fits = [partsAfter](std::string_view candidate) {
        return std::ranges::all_of(candidate,
                                   [](char c) { return IsDigit(c) || IsSeparator(c); }) &&
               std::ranges::count_if(candidate, IsSeparator) <= partsAfter;
    };
    if (fits(text))
        return std::string(text);
    if (std::string tidy = TidyPastedDate(text); fits(tidy))
        return tidy;
    return std::nullopt;
}

std::optional<CDateTyping::Place> CDateTyping::GetOverlong() const {
    for (std::size_t part = 0; part < kParts; ++part) {
        if (m_parts[part].size() > kLengths[part])
            return PlaceOf(part);
    }
    return std::nullopt;
}

void CDateTyping::Reach(Place place) {
    if (place == m_place)
        return;
    m_place = place;
    m_movedOn = false;
}

void CDateTyping::Click(Place place) {
    m_place = place;
    m_movedOn = false;
}

void CDateTyping::Leave(Place place) {
    if (place == m_place)
        Reach(Place::Elsewhere);
}

bool CDateTyping::Press(Place place, Key key) {
    m_moved = false;
    Reach(place);
    if (key == Key::Backspace) {
        // Only over the separator, as in a date written on one line: pressed once too often,
        // Backspace costs no digit of the part before.
        const bool overSeparator =
            (place == Place::After && m_movedOn) ||
            ((place == Place::Day || place == Place::Year) && m_parts[Index(place)].empty());
        if (overSeparator) {
            MoveTo(PlaceOf(Index(place) - 1), Arrival::AtEnd);
            return true;
        }
    }
    const bool movedOn = m_movedOn;
    m_movedOn = false;
    return movedOn && (key == Key::Tab || key == Key::Separator);
}

void CDateTyping::Edit(Place part, std::string text) {
    m_moved = false;
    Reach(part);
    const std::size_t index = Index(part);
    const bool spread = std::ranges::any_of(text, IsSeparator);
    m_parts[index] = std::move(text);
    if (spread)
        Spread(index, std::string(m_parts[index]));
    else if (!GetOverlong())
        MoveOnWhenFull(index);
    if (GetOverlong())
        GoToOverlong();
}

void CDateTyping::Put(Place part, std::string text) {
    m_parts[Index(part)] = std::move(text);
}

void CDateTyping::GoToOverlong() {
    if (const std::optional<Place> overlong = GetOverlong())
        MoveTo(*overlong, Arrival::Selected);
}

void CDateTyping::MoveTo(Place place, Arrival arrival) {
    m_place = place;
    m_arrival = arrival;
    m_moved = true;
    m_movedOn = false;
}

void CDateTyping::Spread(std::size_t part, std::string_view text) {
    const std::vector<std::string> pieces = SplitAtSeparators(text);
    // Fit allows no more pieces than there are parts from this one on.
    const std::size_t last = std::min(part + pieces.size() - 1, kParts - 1);
    const std::string& lastPiece = pieces[last - part];
    for (std::size_t i = part; i <= last; ++i) {
        // What follows the last separator typed is still to come.
        if (i < last || !lastPiece.empty())
            m_parts[i] = pieces[i - part];
    }
    const bool open = lastPiece.empty();
    MoveTo(PlaceOf(last), open ? Arrival::Selected : Arrival::AtEnd);
    if (!open && !GetOverlong())
        MoveOnWhenFull(last);
}

void CDateTyping::MoveOnWhenFull(std::size_t part) {
    if (m_parts[part].size() != kLengths[part])
        return;
    MoveTo(PlaceOf(part + 1), Arrival::Selected);
    m_movedOn = true;
}

}  // namespace vexo
