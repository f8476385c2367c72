#include "core/volume/installation.h"

#include <array>
#include <filesystem>
#include <span>
#include <vector>

#include "core/base/buffered_file.h"
#include "core/base/errors.h"
#include "core/base/locator.h"
#include "core/base/settings.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarkerFile = "vexo.stc";
constexpr std::string_view kMoleculeDirectory = "moleculs";
constexpr std::uint64_t kReserveBytes = 30000;
constexpr std::size_t kCopyBlock = 0x10000;
constexpr int kProgressStep = 5;

// Each type copies a leading part of this list.
constexpr auto kDataFiles = std::to_array<std::string_view>({
    "dclass.db",   "dclass.idx",   "drugnam2.db", "drugnam2.idx", "ic.db",      "ic.idx",
    "drugdrug.db", "drugdrug.idx", "interact.db", "interact.idx", "17.tn",      "17.dld",
    "17.dln",      "cmb.dcn",      "cmb.dcr",     "17.chk",       "cmb.dcd",    "logo.lz4",
    "logo.lz8",    "about.lz4",    "about.lz8",   "splash.lz4",   "splash.lz8",
});
constexpr std::array<std::size_t, 3> kFileCountByType = {10, 15, kDataFiles.size()};

// What an earlier edition may have left that does not fit this one. The drug volume's note marks
// may count the records of another edition; the file is made afresh when the volume opens, and
// each title then asks the note table whether it has a note.
constexpr auto kLeftovers =
    std::to_array<std::string_view>({"vexo.hst", "vexo.bmk", "vexo.sch", "17.ann"});

struct Copy {
    std::string source;
    std::string target;
};

void Remove(std::string_view name) {
    std::error_code ignored;
    if (const std::optional<std::string> path = ResolvePath(name))
        fs::remove(*path, ignored);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// A local file goes only when the disc has another: otherwise it may be the only one there is.
void RemoveEarlierCopies() {
    const std::string location = ReadDataLocation();
    for (const std::string_view name : kDataFiles) {
        const std::optional<std::string> onDisc = FindUnderLocation(location, name);
        if (onDisc && !IsSameFile(*onDisc, ResolveNewPath(name)))
            Remove(name);
    }
    for (const std::string_view name : kLeftovers)
        Remove(name);
}

std::vector<Copy> ListMolecules() {
    const std::optional<std::string> source =
        FindUnderLocation(ReadDataLocation(), kMoleculeDirectory);
    if (!source)
        return {};
    // When it cannot be made, the first copy into it will say so.
    (void)CreatePrivateDirectory(ResolveNewPath(kMoleculeDirectory));

    std::vector<Copy> copies;
    for (const DirectoryEntry& file : FindFiles(JoinPath(*source, "*.m3d"))) {
        copies.push_back({JoinPath(*source, file.name),
                          ResolveNewPath(JoinPath(kMoleculeDirectory, file.name))});
    }
    return copies;
}

std::vector<Copy> PrepareCopies(InstallationType type) {
    const auto names =
        std::span(kDataFiles).first(kFileCountByType.at(static_cast<std::size_t>(type)));
    // Settles the data location, which the user may have to correct, before anything is removed.
    for (const std::string_view name : names)
        (void)LocateDataFile(name);
    RemoveEarlierCopies();

    std::vector<Copy> copies =
        type == InstallationType::Full ? ListMolecules() : std::vector<Copy>{};
    // Backwards, because a table is looked for by its .db file, which must not be here without its
    // .idx if the copying is cut short.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        copies.push_back({LocateDataFile(*name), ResolveNewPath(*name)});
    std::erase_if(copies, [](const Copy& copy) { return IsSameFile(copy.source, copy.target); });
    return copies;
}

class CCopier {
public:
    CCopier(InstallationUi& ui, std::uint64_t total) : m_ui(ui), m_total(total) {}

    void CopyFileWithProgress(const Copy& copy) {
        CBufferedFile source(copy.source, OpenMode::Read);
        if (Transfer(source, copy.target))
            return;
        if (source.IsGood())
            ReportErrorCode(ERR_FILE_WRITE, copy.target);
        ReportErrorCode(ERR_FILE_READ, copy.source);
    }

private:
    // A half-written file would shadow the disc's, so the target appears whole or not at all.
    bool Transfer(CBufferedFile& source, const std::string& targetPath) {
        CReplacementFile target(targetPath);
        while (source.GetRemaining() > 0 && source.IsGood() && target.IsGood()) {
            const std::string block =
                source.ReadBlock(std::min<std::uint64_t>(kCopyBlock, source.GetRemaining()));
            target.Append(block);
            Advance(block.size());
        }
        return source.IsGood() && target.Commit();
    }

    void Advance(std::uint64_t bytes) {
        m_copied += bytes;
        const auto percent = static_cast<int>(m_copied * 100 / std::max(m_total, std::uint64_t{1}));
        if (percent >= m_shown + kProgressStep) {
            m_shown = percent - percent % kProgressStep;
            m_ui.ShowProgress(m_shown);
        }
    }

    InstallationUi& m_ui;
    std::uint64_t m_total;
    std::uint64_t m_copied = 0;
    int m_shown = 0;
};

void Install(const InstallationChoice& choice, InstallationUi& ui) {
    const std::string location = NormalizeDataLocation(choice.location);
    WriteDataLocation(location.empty() ? ProposeDataLocation(kMediaRoots) : location);
    if (!ReadPreference(kSkipTitlesKey))
        WritePreferences({{kSkipTitlesKey, "FALSE"}});

    const std::vector<Copy> copies = PrepareCopies(choice.type);
    std::uint64_t total = 0;
    for (const Copy& copy : copies)
        total += CBufferedFile(copy.source, OpenMode::Read).GetLength();
    std::error_code unknown;
    if (fs::space(".", unknown).available < total + kReserveBytes && !unknown)
        FatalExit("There is not enough disk space available to do this installation.");

    ui.ShowProgress(0);
    CCopier copier(ui, total);
    for (const Copy& copy : copies)
        copier.CopyFileWithProgress(copy);
    ui.HideProgress();
}

}  // namespace

void RunCdInstallation(InstallationUi& ui) {
    if (!ResolvePath(kMarkerFile))
        return;
    const std::optional<InstallationChoice> choice = ui.Choose(ReadDataLocation());
    if (choice)
        Install(*choice, ui);
    Remove(kMarkerFile);
    // Dismissed at a first start, the question leaves no way to the data.
    if (!choice && !ProbeDataFile(kVolumeListFile))
        EndForWantOfData();
    GetPrompter().Tell(choice ? "The installation was successful!"
                              : "The installation was cancelled. No files were copied.");
}

}  // namespace vexo
