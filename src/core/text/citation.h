// The header that says where a copied, printed or exported text comes from.
#pragma once

#include <string>
#include <string_view>

#include "core/volume/volume.h"

namespace vexo {

// Appends lines, each with its line break: the volume's name and the titles down to the record or,
// where one of them has a source or an author, down to that one, with those parts and the record's
// title as its section. An alias is cited where it stands, under the heading that lists it.
void AppendCitation(std::string& text, ItemNumber item, const CVolume& volume);

// Appends `header` from its first line that differs from `previous`, and an empty line; nothing
// when each of its lines is also a line of `previous`, as when the previous record lay below.
void AppendChangedLines(std::string& text, std::string_view previous, std::string_view header);

}  // namespace vexo
