/*
 * Times a table of 100,000 records in three ways: writing it whole, finding a record by name in a
 * table that stays open, and the same with opening and closing included. main writes the table
 * before the benchmarks start, so the finds have one even when a filter leaves InsertAll out.
 * InsertAll writes to the same path again, and main removes the directory at the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "core/db/database.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kRecordCount = 100'000;

const fs::path& GetDirectory() {
    // The process id keeps two runs at the same time out of each other's directory.
    static const fs::path directory =
        fs::temp_directory_path() / ("vexo-bench-" + std::to_string(getpid()));
    return directory;
}

std::string GetPath() {
    return GetDirectory() / "people";
}

// Distinct, and in no order.
std::string MakeName(unsigned number) {
    // The factor is odd, so products modulo 2^32 differ for different numbers: 1 gives 2654435761,
    // and 2 wraps around to 1013904226.
    return "patient " + std::to_string(number * 2654435761U);
}

bool WriteTable() {
    DbHandle* const table = DbCreate(GetPath(), 0, {"name", "id", "notes"});
    bool good = DbCreateIndex(table, "name", {"name"}) == DbResult::Ok &&
                DbCreateIndex(table, "id,U", {"id"}) == DbResult::Ok;
    for (unsigned i = 0; good && i < kRecordCount; ++i) {
        good = DbInsert(table, nullptr, {MakeName(i), std::to_string(i), std::string(40, 'x')}) ==
               DbResult::Ok;
    }
    // DbClose stands first, so that the table is closed even after a failed insertion.
    return DbClose(table) == DbResult::Ok && good;
}

void FindAndRead(benchmark::State& state, DbHandle* table, unsigned number) {
    DbIndexHandle* const index = DbGetIndex(table, "name");
    DbRecord record;
    // The remainder keeps the number among those that WriteTable used, so a miss is an error.
    if (DbFind(table, index, {MakeName(number % kRecordCount)}) != DbResult::Found ||
        DbRead(table, index, record) != DbResult::Ok)
        state.SkipWithError("a record is missing");
}

void InsertAll(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        if (!WriteTable())
            state.SkipWithError("the table cannot be written");
    }
}
BENCHMARK(InsertAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindOne(benchmark::State& state) {
    DbHandle* const table = DbOpen(GetPath());
    std::minstd_rand random;
    for ([[maybe_unused]] const auto iteration : state)
        FindAndRead(state, table, random());
    (void)DbClose(table);
}
BENCHMARK(FindOne)->Unit(benchmark::kMicrosecond);

void OpenFindClose(benchmark::State& state) {
    std::minstd_rand random;
    for ([[maybe_unused]] const auto iteration : state) {
        DbHandle* const table = DbOpen(GetPath());
        FindAndRead(state, table, random());
        (void)DbClose(table);
    }
}
BENCHMARK(OpenFindClose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::filesystem::create_directories(vexo::GetDirectory());
    const bool written = vexo::WriteTable();
    if (written)
        benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(vexo::GetDirectory());
    return written ? 0 : 1;
}
