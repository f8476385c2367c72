// Finding files by their bare names. A data file is looked for in the current directory, then in
// the "data" directory of the data location, then in the data location itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

using VolumeNumber = std::uint16_t;

// The host path of a data file; never asks the user.
[[nodiscard]] std::optional<std::string> ProbeDataFile(std::string_view name);

// The host path of a data file that must exist. When it is missing the user is asked for the data
// location, twice at most; giving up ends the program.
[[nodiscard]] std::string LocateDataFile(std::string_view name);

// The same for a volume's file; the extension includes its dot.
[[nodiscard]] std::optional<std::string> ProbeVolumeFile(VolumeNumber volume,
                                                         std::string_view extension);
[[nodiscard]] std::string LocateVolumeFile(VolumeNumber volume, std::string_view extension);

// Looks under the one location alone, not in the current directory.
[[nodiscard]] std::optional<std::string> FindUnderLocation(std::string_view location,
                                                           std::string_view name);

// A data location as typed, in the form that is stored: without trailing blanks, separators and
// colons, a drive in upper case and with its colon. A host path keeps its case.
[[nodiscard]] std::string NormalizeDataLocation(std::string_view typed);

// The host path that a user's file has or would have; nullopt when there is no user directory.
[[nodiscard]] std::optional<std::string> GetUserFilePath(std::string_view name);

// The host path of a user's file that exists.
[[nodiscard]] std::optional<std::string> LocateUserFile(std::string_view name);

}  // namespace vexo
