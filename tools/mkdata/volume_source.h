#pragma once

#include <functional>

#include "mkdata/interaction_tables.h"
#include "mkdata/model.h"

namespace vexo::mkdata {

// The bitmap file for a picture's name; nullopt when there is no such picture.
using PictureLoader = std::function<std::optional<std::string>(const std::string& name)>;

struct VolumeSources {
    DataSet dataSet;
    InteractionTables interactions;
    // The molecule files that structures name, with their content.
    std::map<std::string, std::string> molecules;
};

// Reads volumes/*.txt of a source directory, in the order of their names, and adds their drugs to
// its interactions.txt. Throws Error.
[[nodiscard]] VolumeSources ReadVolumeSources(const std::string& directory,
                                              const PictureLoader& loadPicture);

}  // namespace vexo::mkdata
