/*
 * Builds the sorted list of the figures attached to a document and finds entries in it. Sorting
 * uses a key made from each title, in which single digits are padded so that plain string
 * comparison puts numbers in order. The lookups scan the finished list from the front and return a
 * position in it, so that position holds only for the list searched.
 */
#include "core/browse/figure_list.h"

#include <algorithm>
#include <array>

#include "core/base/text_codes.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr auto kLabelWords =
    std::to_array<std::string_view>({"Figure", "Table", "Box", "Plate", "Manage"});

template <typename Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate matches) {
    // The result still points into the caller's buffer; only the view is moved on, so successive
    // calls consume a title from left to right.
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, matches));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakePaddedNumber(std::string_view& text) {
    const std::string_view digits = TakeWhile(text, IsDigit);
    return (digits.size() == 1 ? " " : "") + std::string(digits);
}

template <typename Predicate>
std::optional<std::size_t> FindIndex(const CSaveList& figures, Predicate matches) {
    const auto found = std::ranges::find_if(figures, matches);
    if (found == figures.end())
        return std::nullopt;
    return found - figures.begin();
}

std::string Comparable(std::string_view title) {
    return std::string(TrimTrailingPunct(StripMarkup(title)));
}

}  // namespace

std::string NormalizeFigureLabel(std::string_view title) {
    if (std::ranges::none_of(kLabelWords, [&](auto word) { return StartsWithNoCase(title, word); }))
        return {};
    // "Figure 3-2" becomes "Figure  3- 2" and "Figure 12-1" becomes "Figure 12- 1"; the added
    // space sorts below the digit 1, so 3 comes before 12.
    std::string key(TakeWhile(title, [](char c) { return !IsDigit(c); }));
    key += TakePaddedNumber(title);
    key += TakeWhile(title, IsLetter);
    if (title.starts_with('-')) {
        title.remove_prefix(1);
        key += '-';
        key += TakePaddedNumber(title);
    }
    return key.append(title);
}

CSaveList BuildFigureList(const CVolume& volume, ItemNumber item) {
    if (volume.GetVolumeFlags() & kVolumeHasNoPictureLists)
        return {};

    // The attached records follow one another.
    const ItemNumber first = volume.GetChild(item, 1);
    // The count also carries the kHasStructure flag, which has to be masked off or the loop would
    // run past the attached records.
    const unsigned count = volume.GetChildCount(item) & ~kHasStructure;
    std::vector<CSaveListItem> figures;
    for (ItemNumber child = first; child < first + count; ++child)
        figures.push_back({volume.GetNumber(), child, volume.GetTitle(child)});
    // Titles that are no label all share the empty key, so only a stable sort keeps them in stored
    // order.
    std::ranges::stable_sort(figures, {}, [](const CSaveListItem& figure) {
        return NormalizeFigureLabel(figure.title);
    });

    CSaveList list;
    for (CSaveListItem& figure : figures)
        list.Add(std::move(figure));
    return list;
}

std::optional<std::size_t> FindFigure(const CSaveList& figures, ItemNumber item) {
    return FindIndex(figures, [item](const CSaveListItem& figure) { return figure.item == item; });
}

std::optional<std::size_t> FindFigureByTerm(const CSaveList& figures, std::string_view term) {
    // The term is stripped once, when the lambda is made. Where several titles compare equal, the
    // first in list order is returned.
    return FindIndex(figures, [wanted = Comparable(term)](const CSaveListItem& figure) {
        return Comparable(figure.title) == wanted;
    });
}

}  // namespace vexo
