#include "drive/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local uint64_t allocationCount = 0;

}  // namespace

uint64_t peel::AllocationCount() { return allocationCount; }

#if __has_feature(address_sanitizer)

// The sanitizer has the allocator to itself, and calls this if it is defined.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocationCount; }

#else

void* operator new(size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
