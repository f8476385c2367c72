// What a picture window shows: a figure with its legend, a table, or one of the program's own
// pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/notes/location_entry.h"
#include "core/text/bitmap.h"

namespace vexo {

struct PictureItem {
    // 0 for the program's own pictures.
    VolumeNumber volume = 0;
    // Both are document text. A figure's text opens with the code that places its picture.
    std::string title;
    std::string text;
    Dib picture;
    // The monograph that the item belongs to, if that is in an open volume.
    std::optional<Location> link;
    // Of a 3-D structure, which has no window: a plain file name.
    std::optional<std::string> molecule;
};

// A figure or structure whose data is damaged comes as its legend alone.
[[nodiscard]] PictureItem ReadPictureItem(const CVolume& volume, ItemNumber item);

// The program's own picture `name` (see LoadPictureFile) with the program's version. Without the
// picture the version stands alone.
[[nodiscard]] PictureItem ReadAboutItem(std::string_view name, std::string title);

// Hands the file to the outside viewer, or tells the user that this could not be started.
void StartMoleculeViewer(std::string_view molecule);

}  // namespace vexo
