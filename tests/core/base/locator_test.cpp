/*
 * Checks where data files are looked for and how the data location is asked for, stored, proposed
 * and tidied. Files are created step by step, so that each lookup shows which of several places
 * wins. Names are matched without regard to case, while the paths returned keep the spelling on
 * disk.
 */
#include "core/base/locator.h"

#include <utility>

#include "core/base/settings.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using Locator = CSandboxTest;

TEST_F(Locator, LooksHereThenInDataThenInTheLocation) {
    const std::string disc =
        m_directory / std::string(120, 'a') / ("A disc " + std::string(99, 'b'));
    WriteDataLocation(disc);
    EXPECT_EQ(ProbeVolumeFile(17, ".tn"), std::nullopt);

    // The places come in rising priority and earlier files stay, so each new file must win over
    // those before it: first the location, then its DATA directory, then the current one.
    for (const std::string& path : {disc + "/17.Tn", disc + "/DATA/17.TN", std::string("17.tn")}) {
        WriteFile(path, "");
        EXPECT_EQ(LocateVolumeFile(17, ".tn"), path);
    }
}

TEST_F(Locator, StoresOnlyALocationThatHoldsTheFile) {
    WriteFile("Disc/cmb.dcr", "");
    m_prompter.locations = {"nowhere", "Disc/ "};
    EXPECT_EQ(LocateDataFile("cmb.dcr"), "Disc/cmb.dcr");
    EXPECT_EQ(ReadDataLocation(), "Disc");
    // A location without the file is offered again, to be corrected.
    EXPECT_THAT(std::exchange(m_prompter.retyped, {}), ElementsAre("", "nowhere"));

    // Three answers without the file are the limit. A fourth question would find no answer left
    // and give the other message, tested below. The stored location stays as it was.
    m_prompter.locations = {"one", "two", "three"};
    EXPECT_THROW((void)LocateDataFile("cmb.dcn"), ProgramEnded);
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre("File 'cmb.dcn' not found!"));
    EXPECT_EQ(ReadDataLocation(), "Disc");

    m_prompter.locations.clear();
    EXPECT_THROW((void)LocateDataFile("cmb.dcn"), ProgramEnded);
    EXPECT_THAT(m_prompter.TakeMessages(),
                ElementsAre(testing::HasSubstr("set datapath in section [DATA] of " +
                                               (m_directory / "druvo.ini").string())));
}

TEST_F(Locator, ProposesTheFirstDiscThatHoldsTheData) {
    const std::string media = m_directory / "media";
    const std::string run = m_directory / "run/media";
    const std::string nowhere = m_directory / "nowhere";
    const std::string_view roots[] = {nowhere, media, run};
    EXPECT_EQ(ProposeDataLocation(roots), "/media/cdrom");

    WriteFile(media + "/cdrom/README", "");
    WriteFile(media + "/ann/PHOTOS/a.jpg", "");
    // This makes cmb.dcr a directory, which does not count as the data file.
    WriteFile(media + "/ann/cmb.dcr/file", "");
    WriteFile(run + "/ann/DRUGS/Data/CMB.DCR", "");
    // The proposal is the disc itself, not the Data directory in it.
    EXPECT_EQ(ProposeDataLocation(roots), run + "/ann/DRUGS");
    WriteFile(media + "/cdrom/cmb.dcr", "");
    EXPECT_EQ(ProposeDataLocation(roots), media + "/cdrom");
    // Created last and one level deeper, it still comes first, because bob sorts before cdrom.
    WriteFile(media + "/bob/DISC/data/cmb.dcr", "");
    EXPECT_EQ(ProposeDataLocation(roots), media + "/bob/DISC") << "in the order of the names";

    EXPECT_EQ(ReadDataLocation(), ProposeDataLocation(kMediaRoots)) << "while none is set";
    WriteDataLocation("D:");
    EXPECT_EQ(ReadDataLocation(), "D:");
}

TEST_F(Locator, NormalizesDrivesAndKeepsHostPaths) {
    // Paths on a drive are put in capitals, host paths keep their case. Closing separators and
    // blanks go, except that the root stays a slash.
    const std::pair<const char*, const char*> kCases[] = {
        {"e:\\", "E:"},
        {"e", "E:"},
        {"c:\\books\\", "C:\\BOOKS"},
        {"/media/Disc/ ", "/media/Disc"},
        {"/", "/"},
        {".", "."},
        {" ", ""},
    };
    for (const auto& [typed, want] : kCases)
        EXPECT_EQ(NormalizeDataLocation(typed), want) << typed;
}

}  // namespace
}  // namespace vexo
