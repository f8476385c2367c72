/*
 * Writes a data set to disk, notes the item number of each label from the same layout, and opens
 * the catalogue on the result.
 */
#include "support/data_fixture.h"

#include "core/base/settings.h"
#include "core/search/search_state.h"
#include "mkdata/data_set.h"
#include "mkdata/layout.h"

namespace vexo {

CDataSetTest::~CDataSetTest() {
    // The search state is global, so what one test leaves there would reach the next.
    g_pSearchState = {};
}

void CDataSetTest::OpenDataSet(const mkdata::DataSet& dataSet) {
    mkdata::WriteDataSet("disc", dataSet);
    WriteDataLocation("disc");
    for (const mkdata::Volume& volume : dataSet.volumes)
        m_labels[volume.number] = mkdata::LayOut(volume).labels;
    ReopenCatalog();
}

void CDataSetTest::ReopenCatalog() {
    m_catalog.emplace();
}

ItemNumber CDataSetTest::Item(VolumeNumber volume, const std::string& label) const {
    return m_labels.at(volume).at(label);
}

}  // namespace vexo
