/*
 * Times the interaction check on made-up tables of 6000 drugs in 900 classes. main writes the
 * tables to a temporary directory and makes it the current one before the benchmarks run, because
 * Check opens its database without naming a path. Both benchmarks go through Check and differ only
 * in the `all` option.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>

#include "core/interact/checker.h"
#include "mkdata/interaction_tables.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr int kDrugCount = 6000;
constexpr int kClassCount = 900;

// Every drug has three classes, and every class interacts with some twenty others.
mkdata::InteractionTables MakeTables() {
    constexpr std::array kSignificances{"high", "moderate", "low"};
    std::minstd_rand random;
    // Class numbers start at 1. The draws are independent, so a drug can get the same class twice.
    const auto anyClass = [&] { return static_cast<int>(random() % kClassCount) + 1; };
    mkdata::InteractionTables tables;
    for (int id = 1; id <= kDrugCount; ++id)
        tables.drugs.push_back(
            {id, "Drug " + std::to_string(random()), {anyClass(), anyClass(), anyClass()}, {}, 1});
    for (int number = 1; number <= kClassCount; ++number) {
        tables.classes[number] = {"Class " + std::to_string(number), "Diet.", "Lab."};
        // A class is the first of ten pairs and the second of ten others, which makes the twenty.
        // The partner lies step * 37 + 1 further on, around the end: class 1 meets 39 at step 1,
        // and class 900 meets 38. The distance is at most 371, below 900, so no class is paired
        // with itself.
        for (int step = 1; step <= 10; ++step)
            tables.interactions.push_back({number, (number + step * 37) % kClassCount + 1,
                                           kSignificances[step % 3], "Summary.",
                                           std::string(400, 't')});
    }
    return tables;
}

// Twenty drugs and five allergies, different ones each time.
void Check(benchmark::State& state, bool all) {
    CInteractionDatabase database;
    std::minstd_rand random;
    const auto pick = [&](std::size_t count) {
        std::vector<DrugId> ids(count);
        // Numbers from 1 to 6000, as MakeTables gives them out; one can be picked twice.
        for (DrugId& id : ids)
            id = ToDecimal(random() % kDrugCount + 1, 6);
        return ids;
    };
    for ([[maybe_unused]] const auto iteration : state) {
        const CheckResult result = CheckInteractions(database, pick(20), pick(5), {.all = all});
        if (!result.warnings.empty())
            state.SkipWithError("the check is incomplete");
        // Set anew in each iteration, so the count reported is that of the last check.
        state.counters["rows"] = static_cast<double>(result.rows.size());
    }
}
BENCHMARK_CAPTURE(Check, All, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Check, Between, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    benchmark::Initialize(&argc, argv);
    const fs::path directory =
        fs::temp_directory_path() / ("vexo-interact-" + std::to_string(getpid()));
    vexo::mkdata::WriteInteractionTables(directory, vexo::MakeTables());
    fs::current_path(directory);
    benchmark::RunSpecifiedBenchmarks();
    fs::remove_all(directory);
}
