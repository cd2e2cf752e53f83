#include "support/allocations.h"

#include <sanitizer/allocator_interface.h>

namespace peel {
namespace {

thread_local long allocations = 0;

}  // namespace

AllocationCounter::AllocationCounter() {
  // Tests always run under AddressSanitizer, which owns the allocator.
  [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
  start = allocations;
}

long AllocationCounter::Count() const { return allocations - start; }

}  // namespace peel
