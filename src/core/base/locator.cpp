/*
 * Turns bare file names into host paths, asking the user for the data location when a needed data
 * file is missing. The Probe functions only look; the Locate functions for data build on them and
 * end the program when the user gives up. A typed location passes through NormalizeDataLocation
 * and is stored only once the wanted file is found under it, and later probes read it back from
 * the settings.
 */
#include "core/base/locator.h"

#include <filesystem>

#include "core/base/errors.h"
#include "core/base/settings.h"
#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/path.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

constexpr int kMaxLocationRequests = 2;
constexpr std::string_view kUsualDiscLocation = "/media/cdrom";

std::string VolumeFileName(VolumeNumber volume, std::string_view extension) {
    return std::to_string(volume).append(extension);
}

bool HoldsDataSet(std::string_view location) {
    const std::optional<std::string> list = FindUnderLocation(location, kVolumeListFile);
    // With an error code to fill, a file that cannot be examined counts as absent instead of
    // throwing.
    std::error_code unreadable;
    return list && std::filesystem::is_regular_file(*list, unreadable);
}

}  // namespace

std::optional<std::string> ProbeDataFile(std::string_view name) {
    if (std::optional<std::string> path = ResolvePath(name))
        return path;
    return FindUnderLocation(ReadDataLocation(), name);
}

std::string LocateDataFile(std::string_view name) {
    std::string retyped;
    for (int request = 0; request < kMaxLocationRequests; ++request) {
        // Probes again in the second round, since the file may have turned up while the user was
        // being asked.
        if (std::optional<std::string> path = ProbeDataFile(name))
            return *std::move(path);

        const std::optional<std::string> typed = GetPrompter().AskDataLocation(retyped);
        if (!typed)
            EndForWantOfData();
        std::string location = NormalizeDataLocation(*typed);
        if (std::optional<std::string> path = FindUnderLocation(location, name)) {
            WriteDataLocation(std::move(location));
            return *std::move(path);
        }
        retyped = *typed;
    }
    FatalExit("File '" + PathToAnsi(name) + "' not found!");
}

void LocateDataSet() {
    std::string retyped;
    // Storing a location does not end the loop by itself: the next probe has to find the list
    // through the stored setting.
    while (!ProbeDataFile(kVolumeListFile)) {
        const std::optional<std::string> typed = GetPrompter().AskDataLocation(retyped);
        if (!typed)
            EndForWantOfData();
        std::string location = NormalizeDataLocation(*typed);
        if (location.empty()) {
            GetPrompter().Tell("Type the folder that holds the data files, or choose Cancel.");
        } else if (HoldsDataSet(location)) {
            WriteDataLocation(std::move(location));
        } else {
            GetPrompter().TellUtf8("There are no data files in \"" + location + "\".");
            retyped = *typed;
        }
    }
}

void EndForWantOfData() {
    std::error_code unknown;
    // The full path tells the user which file to edit, even when the setting is relative to the
    // current directory.
    const std::filesystem::path ini =
        std::filesystem::absolute(ResolveNewPath(g_strMainIni), unknown);
    FatalExit(
        "VEXO cannot work without its data files. To say where they are, set datapath in "
        "section [DATA] of " +
        PathToAnsi(ini.string()) + " to their folder, or start VEXO again and type it.");
}

std::optional<std::string> ProbeVolumeFile(VolumeNumber volume, std::string_view extension) {
    return ProbeDataFile(VolumeFileName(volume, extension));
}

std::string LocateVolumeFile(VolumeNumber volume, std::string_view extension) {
    return LocateDataFile(VolumeFileName(volume, extension));
}

std::optional<std::string> FindUnderLocation(std::string_view location, std::string_view name) {
    if (location.empty())
        return std::nullopt;
    if (std::optional<std::string> path = ResolvePath(JoinPath(JoinPath(location, "data"), name)))
        return path;
    return ResolvePath(JoinPath(location, name));
}

std::string ProposeDataLocation(std::span<const std::string_view> mediaRoots) {
    for (const std::string_view root : mediaRoots) {
        for (const DirectoryEntry& entry : FindFiles(JoinPath(root, "*"))) {
            const std::string disc = JoinPath(root, entry.name);
            if (HoldsDataSet(disc))
                return disc;
            // An entry may be a disc or a user's directory, so it is tried as a disc first and
            // then its own entries are: /media/cdrom is found above, /media/ann/DRUGS here.
            for (const DirectoryEntry& userDisc : FindFiles(JoinPath(disc, "*"))) {
                if (std::string path = JoinPath(disc, userDisc.name); HoldsDataSet(path))
                    return path;
            }
        }
    }
    return std::string(kUsualDiscLocation);
}

std::string NormalizeDataLocation(std::string_view typed) {
    typed = TrimBlanks(typed);
    // When nothing is left, npos + 1 is 0 and the location is empty. "d:\data\" ends up as
    // "D:\DATA", "d:\" and "d" both as "D:", while "data" and "/media/cdrom/" keep their case.
    const std::string_view location = typed.substr(0, typed.find_last_not_of(" \\/:") + 1);
    if (location.empty())
        return typed.starts_with('/') ? "/" : "";
    if (!IsLetter(location.front()))
        return std::string(location);
    if (location.size() == 1)
        return ToUpper(location) + ':';
    return location[1] == ':' ? ToUpper(location) : std::string(location);
}

std::optional<std::string> GetUserFilePath(std::string_view name) {
    if (!g_userDir)
        return std::nullopt;
    return ResolveNewPath(JoinPath(*g_userDir, name));
}

std::optional<std::string> LocateUserFile(std::string_view name) {
    // Without a user directory the name is still looked up, joined to an empty one, where
    // GetUserFilePath gives nothing.
    return ResolvePath(JoinPath(g_userDir.value_or(""), name));
}

}  // namespace vexo
