// The open data set: its volumes and the files of its two indexes.
#pragma once

#include <memory>
#include <vector>

#include "core/volume/annotated_volume.h"

namespace vexo {

// Bit 15 of a volume word in an index file is no part of the number.
constexpr std::uint16_t kVolumeNumberMask = 0x7FFF;

// A file that the data set lacks stays closed.
struct IndexFiles {
    CBufferedFile entries;
    CBufferedFile offsets;
    CBufferedFile postings;
};

struct CatalogFiles {
    IndexFiles authors;  // cmb.aur, cmb.aun, cmb.aud
    IndexFiles words;    // cmb.dcr, cmb.dcn, cmb.dcd
};

inline CatalogFiles g_catalogFiles;

// Keeps the data set open for as long as it lives; there is one at a time. The volumes are those
// listed at the head of cmb.dcr (a count, then a 16-bit word for each) that have a header.
class CVolumeCatalog {
public:
    CVolumeCatalog();
    CVolumeCatalog(const CVolumeCatalog&) = delete;
    CVolumeCatalog& operator=(const CVolumeCatalog&) = delete;
    ~CVolumeCatalog();
};

using VolumeList = std::vector<std::unique_ptr<CAnnotatedVolume>>;

// In the order of the list; empty while no catalogue is open.
[[nodiscard]] const VolumeList& GetVolumes();

// Null when no such volume is open.
[[nodiscard]] CAnnotatedVolume* FindVolume(VolumeNumber number);

// Whether the volume of a volume word is open and takes part in search.
[[nodiscard]] bool IsVolumeSelected(std::uint16_t volumeWord);

[[nodiscard]] std::uint32_t GetWordIndexCount();
[[nodiscard]] std::uint32_t GetAuthorIndexCount();

}  // namespace vexo
