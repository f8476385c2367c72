// What libFuzzer calls. Each fuzzer is named after its target.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "fuzz/fuzz_target.h"

namespace {

// LLVMFuzzerInitialize sets this before the first input or ends the process, so the dereference
// for each input finds a target.
const vexo::fuzz::FuzzTarget* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    const std::string_view program = **argv;
    for (const vexo::fuzz::FuzzTarget* target : vexo::fuzz::kTargets) {
        // A suffix test, because argv[0] may start with a directory. The first match in kTargets
        // wins, so no name may end in the name of an earlier target.
        if (program.ends_with(target->name)) {
            g_target = target;
            return 0;
        }
    }
    std::cerr << program << " is not named after a target\n";
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(*g_target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
