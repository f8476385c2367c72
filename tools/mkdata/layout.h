#pragma once

#include "mkdata/model.h"

namespace vexo::mkdata {

struct Record {
    // Complete, but for the value of a record that is no alias.
    TnRecord fields;
    // Points into the volume. Null for the root, the end record and the alias that steps over the
    // title graphic.
    const Entry* entry = nullptr;
};

// A volume's table of contents; the index of a record is its item number.
struct Layout {
    // Throws Error for an unknown label.
    [[nodiscard]] ItemNumber Find(const std::string& label) const;

    std::vector<Record> records;
    std::map<std::string, ItemNumber> labels;
};

// The numbering depends on the shape of the tree alone, so texts may be changed afterwards.
[[nodiscard]] Layout LayOut(const Volume& volume);

}  // namespace vexo::mkdata
