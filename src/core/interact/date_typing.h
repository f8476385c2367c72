// How a date of birth is typed into its three parts, month, day and year.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// The date is typed as people write it: the keyboard moves on by itself once a part is full, and a
// Tab or a separator typed out of habit just after that is not taken twice. A separator moves on as
// well, so "03/14/1951" can be typed or pasted into the month alone. Backspace with nothing left to
// delete goes back to the end of the part before, as over the separator between them.
//
// The edits themselves insert and delete; this follows them and says where the keyboard goes.
class CDateTyping {
public:
    // Where the keyboard is: a part of the date, the button after them, or any other control.
    enum class Place : std::size_t { Month, Day, Year, After, Elsewhere };
    // How the keyboard comes to a part: with its text selected, to be typed over, or at its end.
    enum class Arrival { Selected, AtEnd };
    // The keys that matter here; any other one is `Other`.
    enum class Key { Tab, Separator, Backspace, Other };

    static constexpr std::size_t kParts = 3;
    static constexpr std::array<std::size_t, kParts> kLengths = {2, 2, 4};

    explicit CDateTyping(std::array<std::string, kParts> parts = {});

    [[nodiscard]] static bool IsSeparator(char c);
    // The text that a part may take in place of `text`: digits, and separators enough to reach the
    // last part. Text that fits but for its blanks, as a date pasted from elsewhere, is tidied.
    // Nullopt for text that the part refuses.
    [[nodiscard]] static std::optional<std::string> Fit(Place part, std::string_view text);

    [[nodiscard]] const std::array<std::string, kParts>& GetParts() const { return m_parts; }
    [[nodiscard]] Place GetPlace() const { return m_place; }
    [[nodiscard]] Arrival GetArrival() const { return m_arrival; }
    // Whether the last call moved the keyboard to another place, or to the same one anew.
    [[nodiscard]] bool HasMoved() const { return m_moved; }
    // The first part longer than it may be, which the keyboard has been moved to.
    [[nodiscard]] std::optional<Place> GetOverlong() const;

    // The keyboard came to `place`, by a key that the edits handle or by a move of this model's
    // own, which is no news.
    void Reach(Place place);
    // The user clicked `place`: whatever follows is the user's own doing.
    void Click(Place place);
    // The keyboard left `place` for another control. A move of this model's own is no leaving.
    void Leave(Place place);
    // A key pressed at `place`, before its edit sees it. True when it was taken here, and the edit
    // must not see it.
    bool Press(Place place, Key key);
    // The part's text, after the user typed, pasted or deleted in it.
    void Edit(Place part, std::string text);
    // The part's text, set by the program.
    void Put(Place part, std::string text);
    // Makes the first part that is too long the place, selected, for its correction.
    void GoToOverlong();

private:
    void MoveTo(Place place, Arrival arrival);
    void Spread(std::size_t part, std::string_view text);
    void MoveOnWhenFull(std::size_t part);

    std::array<std::string, kParts> m_parts;
    Place m_place = Place::Elsewhere;
    Arrival m_arrival = Arrival::Selected;
    bool m_moved = false;
    // The place was reached by moving on by itself, and no key has been pressed there since.
    bool m_movedOn = false;
};

}  // namespace vexo
