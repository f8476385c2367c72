/*
 * Seeks the data file to a record's value and reads its strings there, decompressing the body that
 * may follow them.
 */
#pragma once

#include "core/volume/annotated_volume.h"

namespace vexo {

// A volume whose texts lie compressed in its .chk file.
class CCdVolume final : public CAnnotatedVolume {
public:
    explicit CCdVolume(VolumeNumber number);

    [[nodiscard]] std::string GetTitle(ItemNumber item) const override;
    [[nodiscard]] RecordText GetText(ItemNumber item, TextParts parts) const override;
    [[nodiscard]] RecordText GetRecord(ItemNumber item) const override;
    [[nodiscard]] ItemNumber MapDocumentNumber(std::uint32_t documentNumber) const override {
        return documentNumber;
    }

private:
    // Leaves the file just past the block's stored length, however the decoding went.
    [[nodiscard]] std::string ReadTextBlock() const;
};

}  // namespace vexo
