/*
 * Turns a volume record into the contents of a picture window, and also supplies the program's own
 * pictures and starts the outside viewer for molecules. For a graphic, the data after the legend
 * is read first, then the picture code is put before the text, and last the link is cut from its
 * end.
 */
#include "core/browse/picture_item.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "core/base/settings.h"
#include "core/volume/catalog.h"
#include "platform/code_page.h"
#include "platform/process.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

std::string PlaceFirstPicture(std::string_view text) {
    return std::string{TC_PICTURE, '1'}.append(text);
}

// Cuts the link, and all that follows it, from the text.
std::optional<Location> TakeLink(std::string& text) {
    const std::string opening = StyleCode(TS_LINK);
    const std::size_t start = text.find(opening);
    if (start == std::string::npos)
        return std::nullopt;
    const std::string rest = text.substr(start + opening.size());
    // The text is shortened before the target is checked, so an unusable link disappears from view
    // as well.
    text.resize(start);

    // If the end code is missing, the search yields npos and everything after the opening code
    // goes to the parser.
    const auto target = ParseLinkTarget(rest.substr(0, rest.find(StyleCode(TS_LINKEND))));
    const CVolume* volume = target ? FindVolume(target->volume) : nullptr;
    if (!volume || !volume->IsValidItem(target->item))
        return std::nullopt;
    // What follows the item is words, even where they look like a section's number.
    return Location{target->volume, target->item};
}

bool IsPlainFileName(std::string_view name) {
    // Taking the character as unsigned keeps bytes above 127 from counting as control characters.
    // The test for a character other than a dot turns down empty names, "." and "..".
    const auto isForeign = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return name.find_first_not_of('.') != std::string_view::npos &&
           std::ranges::none_of(name, isForeign);
}

// The data file stands behind the legend.
void ReadGraphic(const CVolume& volume, PictureItem& item) {
    const std::string tag = volume.ReadData(kBitmapTag.size());
    if (tag == kBitmapTag) {
        // These four bytes are not used, but must be consumed for LoadLzDib to start at the right
        // place. If they are cut short, the picture stays empty.
        if (volume.ReadData(sizeof(std::uint32_t)).size() == sizeof(std::uint32_t))
            item.picture = LoadLzDib(volume);
    } else if (tag == kStructureTag) {
        if (std::string name = volume.ReadDataString(); IsPlainFileName(name))
            item.molecule = std::move(name);
    }
}

}  // namespace

PictureItem ReadPictureItem(const CVolume& volume, ItemNumber item) {
    const bool isGraphic = (volume.GetNodeType(item) & (NT_GRAPHIC | NT_GRAPHIC2)) != 0;
    RecordText record = volume.GetRecord(item);
    PictureItem read{volume.GetNumber(), std::move(record.title), std::move(record.body)};
    if (isGraphic) {
        // This continues from where GetRecord stopped, so no other read from the volume may come
        // between the two.
        ReadGraphic(volume, read);
        read.text = PlaceFirstPicture(read.text);
    }
    read.link = TakeLink(read.text);
    return read;
}

PictureItem ReadAboutItem(std::string_view name, std::string title) {
    return {.title = std::move(title),
            .text = PlaceFirstPicture("Version 6.0").append(TC_BREAK),
            .picture = LoadPictureFile(name)};
}

void StartMoleculeViewer(std::string_view molecule) {
    // A full path cannot be taken for an option.
    std::error_code error;
    const std::string path =
        std::filesystem::absolute(LocateDataFile("moleculs\\" + AnsiToUtf8(molecule)), error);
    // A path that could not be made absolute starts nothing and leads to the same message as a
    // failed start.
    if (error || !StartProgram({"view3d", path}))
        GetPrompter().Tell("The 3-D structure viewer, view3d, could not be started.");
}

}  // namespace vexo
