#pragma once

namespace peel {

/// Counts this thread's heap allocations from its own construction on.
class AllocationCounter {
 public:
  AllocationCounter();

  long Count() const;

 private:
  long start;
};

}  // namespace peel
