/*
 * Runs the installation from disc in a sandbox directory and checks the files, settings and
 * messages it leaves after success, a failed write or a dismissed choice. The fixtures play the
 * user interface: RunCdInstallation asks them for a type and location and reports its progress to
 * them. It acts only while the marker vexo.stc exists and removes it when done, so a test that
 * installs twice must write it again. A failed copy keeps the marker.
 */
#include "core/volume/installation.h"

#include "core/base/settings.h"
#include "platform/path.h"
#include "support/data_fixture.h"
#include "support/failing_writes.h"
#include "support/interaction_fixture.h"

namespace vexo {
namespace {

using std::filesystem::exists;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Installation : public CSandboxTest, public InstallationUi {
protected:
    Installation() { WriteFile("vexo.stc", ""); }

    static void WriteDisc(const std::string& directory) {
        for (const std::string table : {"DCLASS", "DRUGNAM2", "IC", "DRUGDRUG", "INTERACT"}) {
            // Large enough to need more than one block, so a copy can fail halfway. The content is
            // the second letter of the name, such as C for IC.
            WriteFile(JoinPath(directory, table + ".DB"), std::string(70000, table[1]));
            WriteFile(JoinPath(directory, table + ".IDX"), "index");
        }
        for (const char* name :
             {"17.TN", "17.DLD", "17.DLN", "17.CHK", "CMB.DCN", "CMB.DCR", "CMB.DCD", "LOGO.LZ4",
              "LOGO.LZ8", "ABOUT.LZ4", "ABOUT.LZ8", "SPLASH.LZ4", "SPLASH.LZ8", "MOLECULS/A.M3D"})
            WriteFile(JoinPath(directory, name), name);
    }

    // An empty m_choice stands for a dismissed dialog.
    std::optional<InstallationChoice> Choose(const std::string& /*location*/) override {
        return m_choice;
    }
    void ShowProgress(int percent) override { m_percentages.push_back(percent); }
    void HideProgress() override {}

    std::optional<InstallationChoice> m_choice;
    std::vector<int> m_percentages;
};

TEST_F(Installation, CopiesTheChosenFilesOnceAndClearsAwayEarlierCopies) {
    WriteDisc("disc/DATA");
    // The files lie in DATA below this location, and the slash at its end must not reach the
    // stored setting.
    m_choice = {InstallationType::Full, "disc/"};
    RunCdInstallation(*this);
    EXPECT_EQ(ReadFile("moleculs/A.M3D"), "MOLECULS/A.M3D");
    EXPECT_EQ(ReadFile("ic.db"), std::string(70000, 'C'));
    EXPECT_EQ(m_percentages.front(), 0);
    EXPECT_EQ(m_percentages.back(), 100);
    EXPECT_EQ(ReadDataLocation(), "disc");

    // Without the marker this smaller type changes nothing; with it, files that only the full
    // installation wanted are cleared away.
    m_choice->type = InstallationType::Minimum;
    RunCdInstallation(*this);
    EXPECT_TRUE(exists("17.chk")) << "nothing happens without the marker";
    WriteFile("vexo.stc", "");
    RunCdInstallation(*this);
    EXPECT_FALSE(exists("17.chk"));
    EXPECT_TRUE(exists("interact.idx"));
    EXPECT_THAT(m_prompter.messages, ElementsAre("The installation was successful!",
                                                 "The installation was successful!"));
}

TEST_F(Installation, NeverRemovesTheOnlyCopy) {
    WriteDisc(".");
    // First the source is the program's own directory, then there is no source at all. Clearing
    // away earlier copies would lose the only ones both times.
    for (const char* location : {".", "nowhere"}) {
        WriteFile("vexo.stc", "");
        m_choice = {InstallationType::Standard, location};
        RunCdInstallation(*this);
        EXPECT_EQ(ReadFile("17.TN"), "17.TN");
        EXPECT_EQ(ReadFile("17.CHK"), "17.CHK");
    }
}

TEST_F(Installation, AFailedCopyLeavesNoPartOfItAndIsOfferedAgain) {
    WriteDisc("disc");
    WritePreferences({{kSkipTitlesKey, "TRUE"}});
    m_choice = {InstallationType::Minimum, "disc"};
    // The index is written before its table. The seventh write is the first block of interact.db
    // and the next one fails, so the copy stops inside the table.
    const CFailingWrites failing(7);  // three each for the ini file and an index, then one block
    EXPECT_THROW(RunCdInstallation(*this), ProgramEnded);
    EXPECT_THAT(m_prompter.messages, ElementsAre("Error writing file interact.db"));
    // The star also finds a partial copy under a longer name.
    EXPECT_TRUE(FindFiles("interact.db*").empty());
    EXPECT_TRUE(exists("vexo.stc"));
}

TEST_F(Installation, AFailedCopyLeavesNoTableWithoutItsIndex) {
    WriteDisc("disc");
    WritePreferences({{kSkipTitlesKey, "TRUE"}});
    m_choice = {InstallationType::Minimum, "disc"};
    // The failure comes one write later in each pass, over whatever the earlier passes left. The
    // marker is not written again: had a failure removed it, the next run would do nothing and not
    // throw.
    for (int writes = 3; writes < 15; ++writes) {
        const CFailingWrites failing(writes);
        EXPECT_THROW(RunCdInstallation(*this), ProgramEnded);
        for (const DirectoryEntry& table : FindFiles("*.db"))
            EXPECT_TRUE(exists(std::filesystem::path(table.name).replace_extension("idx")));
    }
}

TEST_F(Installation, DismissedIsNotCalledSuccessfulAndWithoutDataEndsTheProgram) {
    WriteDisc("disc");
    WriteDataLocation("disc");
    // No choice is set, so this run is dismissed; the data can still be read from disc, and the
    // program goes on.
    RunCdInstallation(*this);
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("cancelled")));
    EXPECT_FALSE(exists("vexo.stc"));

    // With no data at the location the same dismissal ends the program, but the marker still goes.
    WriteDataLocation("unmounted");
    WriteFile("vexo.stc", "");
    EXPECT_THROW(RunCdInstallation(*this), ProgramEnded);
    EXPECT_THAT(
        m_prompter.TakeMessages(),
        ElementsAre(AllOf(HasSubstr("datapath in section [DATA]"), HasSubstr("druvo.ini"))));
    EXPECT_FALSE(exists("vexo.stc"));
}

class InstallationOverNotes : public CDataSetTest, public InstallationUi {
protected:
    InstallationOverNotes() {
        using namespace mkdata;
        // Two documents share the title Dosage and differ in their keys; both get a note later,
        // while Storage and About stay plain.
        const Entry alpha = Heading("Alpha", {Document("Dosage", "text", "dosage"),
                                              Document("Storage", "text", "storage")});
        const Entry beta = Heading("Beta", {Document("Dosage", "text", "beta")});
        const Entry index = Heading("Index", {Alias("dosage"), Document("About", "text", "about")});
        OpenDataSet({.volumes = {{17, "Drugs", {alpha, beta, index}}}});
        mkdata::WriteInteractionTables("disc", MakeInteractionTables());
    }

    std::optional<InstallationChoice> Choose(const std::string& /*location*/) override {
        return InstallationChoice{InstallationType::Standard, "disc"};
    }
    void ShowProgress(int /*percent*/) override {}
    void HideProgress() override {}

    // As at a start after set-up: before the catalogue opens.
    void Install() {
        m_catalog.reset();
        // The run before has removed the marker, so each call needs a new one.
        WriteFile("vexo.stc", "");
        RunCdInstallation(*this);
        ReopenCatalog();
    }
};

TEST_F(InstallationOverNotes, EveryNoteKeepsItsMark) {
    Install();
    ASSERT_TRUE(exists("17.tn"));
    ASSERT_TRUE(FindVolume(17)->WriteNote(Item(17, "dosage"), "Halve it") &&
                FindVolume(17)->WriteNote(Item(17, "beta"), "Not with milk"));
    // Installs over a directory that now has notes, which the fresh copies must not lose or move
    // to other records.
    Install();
    // Right after the installation, and after a restart that finds the marks as they were left.
    for (const char* when : {"installed", "restarted"}) {
        // Looked up again in each pass, since ReopenCatalog ends the use of volumes found before
        // it.
        CAnnotatedVolume& drugs = *FindVolume(17);
        for (const char* noted : {"dosage", "beta"})
            EXPECT_TRUE(drugs.HasNote(Item(17, noted))) << noted << ' ' << when;
        for (const char* plain : {"storage", "about"})
            EXPECT_FALSE(drugs.HasNote(Item(17, plain))) << plain << ' ' << when;
        ReopenCatalog();
    }
    EXPECT_THAT(m_prompter.messages, ElementsAre("The installation was successful!",
                                                 "The installation was successful!"));
}

}  // namespace
}  // namespace vexo
