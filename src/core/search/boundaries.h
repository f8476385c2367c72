#pragma once

#include <optional>

#include "core/base/buffered_file.h"
#include "core/base/locator.h"
#include "core/search/index_format.h"
#include "core/search/read_ahead.h"

namespace vexo {

// Where the sentences and paragraphs of one volume's documents start. Quickest when the documents
// are asked for in ascending order.
class CVolumeBoundaries {
public:
    // Asks for the data location if one of the two files is missing.
    explicit CVolumeBoundaries(VolumeNumber volume);

    [[nodiscard]] VolumeNumber GetVolume() const { return m_volume; }

    // As stored, the first 1,997 if there are more; none for a document without boundary data. The
    // view lives until the next call.
    [[nodiscard]] std::optional<CWordsView> LoadUnitBoundaries(DocumentNumber document);

private:
    VolumeNumber m_volume;
    CBufferedFile m_boundariesFile;
    CBufferedFile m_offsetsFile;
    CReadAhead m_boundaries{m_boundariesFile};
    CReadAhead m_offsets{m_offsetsFile};
};

}  // namespace vexo
