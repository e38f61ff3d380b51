// Counts heap allocations made by the process, so a benchmark can report allocations per call.
#pragma once

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
