#pragma once

#include "mkdata/model.h"

namespace vexo::mkdata {

// Writes the volume's .inf, .tn, .ttl and .chk files, and its .atd file if it needs one.
void WriteVolume(const std::string& directory, const Volume& volume);

// Throws Error when the file cannot be written.
void WriteDataFile(const std::string& directory, std::string_view name, std::string_view bytes);

}  // namespace vexo::mkdata
