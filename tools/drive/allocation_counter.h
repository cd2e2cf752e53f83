#pragma once

#include <cstdint>

namespace peel {

/// How many heap allocations the calling thread has made so far; compare two readings.
uint64_t AllocationCount();

}  // namespace peel
