#pragma once

#include "drive/allocation_counter.h"

namespace peel {

/// Counts this thread's heap allocations from its own construction on.
class AllocationCounter {
 public:
  long Count() const { return static_cast<long>(AllocationCount() - start); }

 private:
  uint64_t start = AllocationCount();
};

}  // namespace peel
