/*
 * Builds the data directory in one go: volumes, interaction tables, molecule files and three
 * separate pictures. The volume sources are read before anything is written, so a mistake in them
 * leaves the output untouched.
 */
#include "mkdata/source_set.h"

#include <filesystem>

#include "mkdata/data_set.h"
#include "mkdata/lzari_encoder.h"
#include "mkdata/volume_source.h"
#include "mkdata/volume_writer.h"
#include "platform/path.h"

namespace vexo::mkdata {

void BuildFromSources(const std::string& sourceDirectory, const std::string& directory,
                      const SvgRenderer& render) {
    const auto picturePath = [&](const std::string& name) {
        return JoinPath(sourceDirectory, "pictures/" + name + ".svg");
    };
    // Volumes call this with the name alone and so get up to 256 colours; a picture that cannot be
    // read yields nullopt, and the caller reports it.
    const auto loadPicture = [&](const std::string& name, std::size_t colors = 256) {
        const std::optional<IndexedImage> image = render(picturePath(name), colors);
        return image ? std::optional(MakeBitmapFile(*image)) : std::nullopt;
    };

    const VolumeSources sources = ReadVolumeSources(sourceDirectory, loadPicture);
    WriteDataSet(directory, sources.dataSet);
    WriteInteractionTables(directory, sources.interactions);

    const std::string moleculeDirectory = JoinPath(directory, "moleculs");
    std::filesystem::create_directories(moleculeDirectory);
    for (const auto& [name, molecule] : sources.molecules)
        WriteDataFile(moleculeDirectory, name, molecule);

    for (const std::string name : {"splash", "logo", "about"}) {
        // Each picture is stored for 16 and for 256 colours, as in splash.lz4 and splash.lz8.
        for (const int depth : {4, 8}) {
            const std::optional<std::string> bitmap = loadPicture(name, std::size_t{1} << depth);
            if (!bitmap)
                throw Error("cannot read " + picturePath(name));
            WriteDataFile(directory, name + ".lz" + std::to_string(depth), LzariEncode(*bitmap));
        }
    }
}

}  // namespace vexo::mkdata
