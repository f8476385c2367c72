#pragma once

#include <optional>

#include "core/volume/catalog.h"
#include "mkdata/model.h"
#include "support/sandbox.h"

namespace vexo {

// A sandbox with a data set under its data location, "disc".
class CDataSetTest : public CSandboxTest {
protected:
    ~CDataSetTest() override;

    // Writes the set and opens the catalogue on it.
    void OpenDataSet(const mkdata::DataSet& dataSet);
    // For after the files were changed.
    void ReopenCatalog();

    // The item with this label, in a volume of the set that was opened last.
    [[nodiscard]] ItemNumber Item(VolumeNumber volume, const std::string& label) const;

    std::optional<CVolumeCatalog> m_catalog;

private:
    std::map<VolumeNumber, std::map<std::string, ItemNumber>> m_labels;
};

}  // namespace vexo
