#include "core/volume/catalog.h"

#include <algorithm>
#include <utility>

#include "core/base/settings.h"
#include "core/volume/cd_volume.h"

namespace vexo {
namespace {

// Each entry costs a search of several directories, and a damaged count can ask for 65,535.
constexpr std::uint16_t kMaxListedVolumes = 1000;

VolumeList g_volumeList;

bool OpenIfPresent(CBufferedFile& file, std::string_view name) {
    if (const std::optional<std::string> path = ProbeDataFile(name))
        file.Open(*path, OpenMode::Read);
    return file.IsOpen();
}

bool IsCdVolume(VolumeNumber number) {
    const std::optional<std::string> path = ProbeVolumeFile(number, ".inf");
    return path && CBufferedFile(*path, OpenMode::Read).ReadBlock(kVolumeTag.size()) == kVolumeTag;
}

// Takes the volume out of the list, if it is there.
std::unique_ptr<CAnnotatedVolume> TakeVolume(VolumeList& volumes, VolumeNumber number) {
    const auto found = std::ranges::find(volumes, number, &CVolume::GetNumber);
    if (found == volumes.end())
        return nullptr;
    std::unique_ptr<CAnnotatedVolume> volume = std::move(*found);
    volumes.erase(found);
    return volume;
}

// Volumes that are open already stay open, in their places in the list.
void OpenVolumes(CBufferedFile& list) {
    VolumeList opened = std::exchange(g_volumeList, {});
    list.Seek(0);
    const unsigned count = std::min(list.ReadNumber<std::uint16_t>(), kMaxListedVolumes);
    for (unsigned i = 0; i < count && list.GetRemaining() >= sizeof(std::uint16_t); ++i) {
        const VolumeNumber number = list.ReadNumber<std::uint16_t>() & kVolumeNumberMask;
        // Two objects for one volume would overwrite each other's note flags.
        if (FindVolume(number))
            continue;
        if (std::unique_ptr<CAnnotatedVolume> volume = TakeVolume(opened, number))
            g_volumeList.push_back(std::move(volume));
        else if (IsCdVolume(number))
            g_volumeList.push_back(std::make_unique<CCdVolume>(number));
    }
}

// The user may name a new data location while the volumes open or when cmb.dcn is missing; the
// volumes skipped at the old one are then looked for at the new one.
void OpenWordIndex(IndexFiles& words) {
    std::string probedAt;
    do {
        probedAt = ReadDataLocation();
        OpenVolumes(words.entries);
        if (!words.offsets.IsOpen())
            words.offsets.Open(LocateDataFile("cmb.dcn"), OpenMode::Read);
    } while (ReadDataLocation() != probedAt);
    OpenIfPresent(words.postings, "cmb.dcd");
}

void CloseVolumeCatalog() {
    g_volumeList.clear();
    for (IndexFiles* index : {&g_catalogFiles.authors, &g_catalogFiles.words}) {
        index->entries.Close();
        index->offsets.Close();
        index->postings.Close();
    }
}

void OpenVolumeCatalog() {
    CloseVolumeCatalog();
    auto& [authors, words] = g_catalogFiles;
    if (OpenIfPresent(authors.offsets, "cmb.aun")) {
        authors.entries.Open(LocateDataFile("cmb.aur"), OpenMode::Read);
        OpenIfPresent(authors.postings, "cmb.aud");
    }
    if (OpenIfPresent(words.entries, "cmb.dcr"))
        OpenWordIndex(words);
}

std::uint32_t CountEntries(const IndexFiles& index) {
    return static_cast<std::uint32_t>(index.offsets.GetLength() / sizeof(std::uint32_t));
}

}  // namespace

CVolumeCatalog::CVolumeCatalog() {
    OpenVolumeCatalog();
}

CVolumeCatalog::~CVolumeCatalog() {
    CloseVolumeCatalog();
}

const VolumeList& GetVolumes() {
    return g_volumeList;
}

CAnnotatedVolume* FindVolume(VolumeNumber number) {
    const auto found = std::ranges::find(g_volumeList, number, &CVolume::GetNumber);
    return found == g_volumeList.end() ? nullptr : found->get();
}

bool IsVolumeSelected(std::uint16_t volumeWord) {
    const CVolume* volume = FindVolume(volumeWord & kVolumeNumberMask);
    return volume && volume->IsSearchSelected();
}

std::uint32_t GetWordIndexCount() {
    return CountEntries(g_catalogFiles.words);
}

std::uint32_t GetAuthorIndexCount() {
    return CountEntries(g_catalogFiles.authors);
}

}  // namespace vexo
