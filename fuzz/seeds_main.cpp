#include <cstdlib>
#include <iostream>

#include "fuzz/fuzz_target.h"
#include "support/sandbox.h"

// Writes the seeds of each target into a directory of its name.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vexo-fuzz-seeds OUT_DIR\n";
        return EXIT_FAILURE;
    }
    for (const vexo::fuzz::FuzzTarget* target : vexo::fuzz::kTargets) {
        const auto directory = std::filesystem::path(argv[1]) / target->name;
        int number = 0;
        for (const std::string& seed : MakeSeeds(*target))
            vexo::CSandbox::WriteFile(directory / ("seed-" + std::to_string(++number)), seed);
    }
    return EXIT_SUCCESS;
}
