#pragma once

#include "mkdata/model.h"

namespace vexo::fuzz {

// One of everything that a volume can hold, in few enough bytes for a fuzzer to try them all.
[[nodiscard]] mkdata::Volume MakeSeedVolume(VolumeNumber number);

}  // namespace vexo::fuzz
