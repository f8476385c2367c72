// Finding files by their bare names. A data file is looked for in the current directory, then in
// the "data" directory of the data location, then in the data location itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

using VolumeNumber = std::uint16_t;

// Every data set has it: the list of its volumes.
constexpr std::string_view kVolumeListFile = "cmb.dcr";

// The host path of a data file; never asks the user.
[[nodiscard]] std::optional<std::string> ProbeDataFile(std::string_view name);

// The host path of a data file that must exist. When it is missing the user is asked for the data
// location, twice at most; giving up ends the program.
[[nodiscard]] std::string LocateDataFile(std::string_view name);

// Makes sure that the data set can be found, before anything is opened: while it is neither here
// nor at the data location, the user is asked where it is. A location that holds it is stored;
// giving up ends the program.
void LocateDataSet();

// Ends the program, telling the user how to say where the data is.
[[noreturn]] void EndForWantOfData();

// The same for a volume's file; the extension includes its dot.
[[nodiscard]] std::optional<std::string> ProbeVolumeFile(VolumeNumber volume,
                                                         std::string_view extension);
[[nodiscard]] std::string LocateVolumeFile(VolumeNumber volume, std::string_view extension);

// Looks under the one location alone, not in the current directory.
[[nodiscard]] std::optional<std::string> FindUnderLocation(std::string_view location,
                                                           std::string_view name);

// Where desktops mount discs: /media/cdrom, or a directory for each user that holds one for each
// disc, as /media/ann/DRUGS or /run/media/ann/DRUGS.
constexpr std::array<std::string_view, 2> kMediaRoots = {"/media", "/run/media"};

// The data location to offer where none is known: the first disc under `mediaRoots`, in the order
// of the names, that holds a data set, else /media/cdrom.
[[nodiscard]] std::string ProposeDataLocation(std::span<const std::string_view> mediaRoots);

// A data location as typed, in the form that is stored: without trailing blanks, separators and
// colons, a drive in upper case and with its colon. A host path keeps its case.
[[nodiscard]] std::string NormalizeDataLocation(std::string_view typed);

// The host path that a user's file has or would have; nullopt when there is no user directory.
[[nodiscard]] std::optional<std::string> GetUserFilePath(std::string_view name);

// The host path of a user's file that exists.
[[nodiscard]] std::optional<std::string> LocateUserFile(std::string_view name);

}  // namespace vexo
