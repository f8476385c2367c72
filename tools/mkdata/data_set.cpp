/*
 * Writes the volumes and then the indexes of a data set, marking the indexed words in the volumes
 * on the way.
 */
#include "mkdata/data_set.h"

#include <filesystem>

#include "mkdata/index_writer.h"
#include "mkdata/volume_writer.h"
#include "mkdata/words.h"

namespace vexo::mkdata {
namespace {

void MarkEntries(std::vector<Entry>& entries, const StopWords& stopWords) {
    for (Entry& entry : entries) {
        if (!entry.inMarkupSource) {
            // A term names a picture by its title as it is stored.
            if (entry.kind == Kind::Heading || entry.kind == Kind::Document)
                entry.title = MarkWords(entry.title, stopWords);
            entry.body = MarkWords(entry.body, stopWords);
        }
        // Children and attachments are visited even below an entry in source markup, as each entry
        // has its own flag.
        MarkEntries(entry.children, stopWords);
        MarkEntries(entry.attachments, stopWords);
    }
}

}  // namespace

void WriteDataSet(const std::string& directory, const DataSet& dataSet) {
    std::filesystem::create_directories(directory);
    // Each volume is copied, so the marks go into the volume files while WriteIndexes still reads
    // the unmarked text.
    for (Volume marked : dataSet.volumes) {
        MarkEntries(marked.entries, dataSet.stopWords);
        WriteVolume(directory, marked);
    }
    WriteIndexes(directory, dataSet);
}

}  // namespace vexo::mkdata
