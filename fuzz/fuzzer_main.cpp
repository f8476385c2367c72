#include <algorithm>
#include <cstdint>

#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexo::fuzz;
    static const FuzzTarget& target =
        **std::ranges::find(kTargets, std::string_view(VEXO_FUZZ_TARGET), &FuzzTarget::name);
    Run(target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
