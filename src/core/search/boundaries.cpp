#include "core/search/boundaries.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::uint16_t kMaxBoundaries = 1997;

}  // namespace

CVolumeBoundaries::CVolumeBoundaries(VolumeNumber volume)
    : m_volume(volume),
      m_boundariesFile(LocateVolumeFile(volume, kBoundariesExtension), OpenMode::Read),
      m_offsetsFile(LocateVolumeFile(volume, kBoundaryOffsetsExtension), OpenMode::Read) {}

std::optional<CWordsView> CVolumeBoundaries::LoadUnitBoundaries(DocumentNumber document) {
    const std::uint64_t slot = std::uint64_t{document - 1} * sizeof(std::uint32_t);
    const std::uint64_t offset = m_offsets.FetchNumber<std::uint32_t>(slot).value_or(kNoOffset);
    if (offset == kNoOffset)
        return std::nullopt;
    const std::optional<std::uint16_t> count = m_boundaries.FetchNumber<std::uint16_t>(offset);
    if (!count)
        return std::nullopt;
    return CWordsView(m_boundaries.Fetch(offset + sizeof(std::uint16_t),
                                         std::min(*count, kMaxBoundaries) * sizeof(std::uint16_t)));
}

}  // namespace vexo
