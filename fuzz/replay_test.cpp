/*
 * Runs the fuzz targets as ordinary tests, one for each entry of kTargets. Each test feeds its
 * target the seeds made on the spot, then the inputs kept under VEXO_FINDS_DIR in the directory of
 * its name, reporting the file name if one throws.
 */
#include "fuzz/fuzz_target.h"
#include "platform/path.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

using Replay = testing::TestWithParam<std::size_t>;

TEST_P(Replay, SurvivesItsSeedsAndFinds) {
    const FuzzTarget& target = *kTargets.at(GetParam());
    const Inputs seeds = MakeSeeds(target);
    // Without seeds the loop below would pass having tested nothing.
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds)
        fuzz::Run(target, seed);

    const std::string directory = JoinPath(VEXO_FINDS_DIR, target.name);
    for (const DirectoryEntry& find : FindFiles(JoinPath(directory, "*"))) {
        const std::string input = CSandbox::ReadFile(JoinPath(directory, find.name));
        EXPECT_NO_THROW(fuzz::Run(target, input)) << find.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::Range(std::size_t{0}, kTargets.size()),
                         [](const auto& info) { return std::string(kTargets[info.param]->name); });

}  // namespace
}  // namespace vexo::fuzz
