// Figures, tables and structures to attach to the entries of a data set.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mkdata/bitmap_writer.h"
#include "mkdata/model.h"

namespace vexo {

// Every pixel is 1, the place of kNavy in the palette; 8 by 8 gives 64 bytes. The cast comes
// before the product, so that it is not computed as int.
inline std::string PlainBitmap(Size size) {
    const std::string pixels(static_cast<std::size_t>(size.width) * size.height, '\1');
    return mkdata::MakeBitmapFile({size.width, size.height, {kBlack, kNavy}, pixels});
}

// The title is the label too.
inline mkdata::Entry Attachment(mkdata::Kind kind, const std::string& title, std::string body,
                                std::string payload = {}) {
    // The title is copied into two fields, while the body and payload are moved.
    return {.kind = kind,
            .title = title,
            .body = std::move(body),
            .label = title,
            .payload = std::move(payload)};
}

// The legend travels as the entry's body and the bitmap as its payload.
inline mkdata::Entry Figure(const std::string& title, std::string legend = {}, Size size = {8, 8}) {
    return Attachment(mkdata::Kind::Figure, title, std::move(legend), PlainBitmap(size));
}

// With the title as label, CDataSetTest::Item can look the document up by its title.
inline mkdata::Entry DocumentWith(const std::string& title, std::vector<mkdata::Entry> attached) {
    return {.title = title, .body = "Text", .label = title, .attachments = std::move(attached)};
}

}  // namespace vexo
