#include "core/interact/date_typing.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using Place = CDateTyping::Place;
using Key = CDateTyping::Key;

constexpr std::array<const char*, 5> kPlaceNames = {"M", "D", "Y", "OK", "-"};

// Types `keys` into a date that starts as `parts`, after a click at the end of the month, with
// edits that behave as the dialog's do: a character goes in at the end of the part, or over all of
// it while it is selected; Tab goes on to the next control. '\t' is Tab, '\b' Backspace, '\v' a
// paste of `pasted`. Returns the parts joined by '/', and the place the keyboard is at, with '*'
// when its text is selected.
std::string Walk(std::array<std::string, 3> parts, std::string_view keys,
                 std::string_view pasted = "") {
    CDateTyping typing(std::move(parts));
    typing.Reach(Place::Month);
    bool selected = false;
    const auto follow = [&] {
        if (typing.HasMoved())
            selected = typing.GetArrival() == CDateTyping::Arrival::Selected;
    };
    for (const char c : keys) {
        const Place place = typing.GetPlace();
        const Key key = c == '\t'                     ? Key::Tab
                        : c == '\b'                   ? Key::Backspace
                        : CDateTyping::IsSeparator(c) ? Key::Separator
                                                      : Key::Other;
        const bool taken = typing.Press(place, key);
        follow();
        if (taken)
            continue;
        if (c == '\t') {
            const auto next = static_cast<Place>(static_cast<std::size_t>(place) + 1);
            typing.Leave(place);
            typing.Reach(next);
            selected = true;
            continue;
        }
        if (place > Place::Year)
            continue;
        std::string text = selected ? "" : typing.GetParts()[static_cast<std::size_t>(place)];
        if (c == '\b') {
            if (!text.empty())
                text.pop_back();
        } else {
            text += c == '\v' ? std::string(pasted) : std::string(1, c);
        }
        const std::optional<std::string> fitted = CDateTyping::Fit(place, text);
        if (!fitted)
            continue;
        selected = false;
        typing.Edit(place, *fitted);
        follow();
    }
    const auto& [month, day, year] = typing.GetParts();
    return month + '/' + day + '/' + year + ' ' +
           kPlaceNames.at(static_cast<std::size_t>(typing.GetPlace())) + (selected ? "*" : "");
}

TEST(DateTyping, MovesOnWhenAPartIsFullAndTakesNoKeyTwice) {
    const struct {
        const char* keys;
        const char* reached;
    } kWalks[] = {
        {"03141951", "03/14/1951 OK*"},
        {"03\t14\t1951\t", "03/14/1951 OK*"},
        {"03/14/1951/", "03/14/1951 OK*"},
        {"3/14/1951", "3/14/1951 OK*"},
        {"3-4.1951", "3/4/1951 OK*"},
        {"03/14 1951", "03/14/1951 OK*"},
        // A Tab that was not typed after moving on goes on to the next control.
        {"3\t4\t51", "3/4/51 Y"},
        {"03141951\t\t", "03/14/1951 -*"},
        // The second separator is typed in the day, which it leaves empty.
        {"03//", "03//1950 Y*"},
        {"3//1951", "3//1951 OK*"},
        // A separator after the year has nowhere to go, nor has any letter.
        {"3/14/19/", "3/14/19 Y"},
        {"0x3", "03/15/1950 D*"},
    };
    for (const auto& [keys, reached] : kWalks)
        EXPECT_EQ(Walk({"", "15", "1950"}, keys), reached) << keys;
}

TEST(DateTyping, BackspaceGoesBackOnlyOverTheSeparator) {
    const struct {
        const char* keys;
        const char* reached;
    } kWalks[] = {
        {"03\b", "03// M"},
        {"03\b\b\b04", "04// D*"},
        {"03/1\b\b\b4/14/1951", "04/14/1951 OK*"},
        {"3/14/1951\b", "3/14/1951 Y"},
        {"3/14/1951\b\b\b26", "3/14/1926 OK*"},
        {"3/14/1951\b\b\b\b\b\b\b\b15/1951", "3/15/1951 OK*"},
        // Only right after moving on: a Backspace on the button that Tab reached does nothing.
        {"3/14/195\t\b", "3/14/195 OK*"},
    };
    for (const auto& [keys, reached] : kWalks)
        EXPECT_EQ(Walk({}, keys), reached) << keys;
}

TEST(DateTyping, APasteFillsThePartsFromTheOneItGoesInto) {
    const struct {
        const char* pasted;
        const char* reached;
    } kWalks[] = {
        {"03/14/1951", "03/14/1951 OK*"},
        {" 03 / 14 / 1951 ", "03/14/1951 OK*"},
        {"\t3  14  1951\r\n", "3/14/1951 OK*"},
        {"3/14", "3/14/1950 Y*"},
        {"3/14/", "3/14/1950 Y*"},
        {"03/14/1951/1", "/15/1950 M"},
        {"3/14/x", "/15/1950 M"},
    };
    for (const auto& [pasted, reached] : kWalks)
        EXPECT_EQ(Walk({"", "15", "1950"}, "\v", pasted), reached) << pasted;
}

TEST(DateTyping, APartTooLongIsSelectedForCorrection) {
    CDateTyping typing({"12", "15", "1950"});
    typing.Edit(Place::Month, "123");
    EXPECT_EQ(typing.GetOverlong(), Place::Month);
    EXPECT_TRUE(typing.HasMoved());
    EXPECT_EQ(typing.GetPlace(), Place::Month);
    EXPECT_EQ(typing.GetArrival(), CDateTyping::Arrival::Selected);

    // One set by the program is found when the date is taken.
    typing.Edit(Place::Month, "1");
    typing.Put(Place::Year, "19501");
    EXPECT_FALSE(typing.HasMoved());
    typing.GoToOverlong();
    EXPECT_EQ(typing.GetOverlong(), Place::Year);
    EXPECT_EQ(typing.GetPlace(), Place::Year);
}

}  // namespace
}  // namespace vexo
