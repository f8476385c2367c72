#include "mkdata/data_set.h"

#include <filesystem>

#include "mkdata/volume_writer.h"

namespace vexo::mkdata {

void WriteDataSet(const std::string& directory, const DataSet& dataSet) {
    std::filesystem::create_directories(directory);
    std::string volumeList;
    AppendLittleEndian<std::uint16_t>(volumeList, dataSet.volumes.size());
    for (const Volume& volume : dataSet.volumes) {
        WriteVolume(directory, volume);
        AppendLittleEndian<std::uint16_t>(volumeList, volume.number);
    }
    WriteDataFile(directory, "cmb.dcr", volumeList);
    WriteDataFile(directory, "cmb.dcn", "");
}

}  // namespace vexo::mkdata
