// The user's notes: for each volume a table in the user directory, named by the volume's number.
//
//   key     the document's title path without its codes; indexed
//   text    the note, plain text with CR LF line ends
//   refnum  the document's item number in hexadecimal; never read
//
// So a note follows its title from one edition to the next, and documents with the same title path
// share one. Each function opens the table and closes it again.
//
// Call these through CAnnotatedVolume, which keeps the volume's note marks in step with the table.
// That is why the store lives here and not in core/notes, which comes after the volumes.
#pragma once

#include <optional>
#include <string>

#include "core/volume/volume.h"

namespace vexo {

// Empty when there is no note; nullopt when that cannot be told or it cannot be read. Shows nothing
// and creates nothing.
[[nodiscard]] std::optional<std::string> GetNote(VolumeNumber volume, const std::string& key);

// Whether the user has a note table for the volume, readable or not. Shows nothing.
[[nodiscard]] bool HasNoteTable(VolumeNumber volume);

// These two return false, after a message, when nothing was changed; SetNote also when the note
// cannot be read back as it was written, which only a damaged table does. Deleting a note that does
// not exist succeeds.
[[nodiscard]] bool SetNote(VolumeNumber volume, const std::string& key, const std::string& text,
                           ItemNumber item);
[[nodiscard]] bool DeleteNote(VolumeNumber volume, const std::string& key);

}  // namespace vexo
