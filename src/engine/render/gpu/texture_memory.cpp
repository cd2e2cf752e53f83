#include "engine/render/gpu/texture_memory.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace peel {
namespace {

constexpr std::size_t HugePageBytes = 2 << 20;
// Several times the largest book. It is address space only, until it is written to.
constexpr std::size_t StretchBytes = 512 << 20;

std::atomic<bool> isPrepared = false;
std::atomic<int> returns = 0;

}  // namespace

void PrepareHeapForTextures() {
  if (isPrepared.exchange(true)) return;
  // Large blocks come from the heap too, rather than each from a mapping of its own, and the heap
  // never shrinks by itself.
  if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, -1) != 1) return;

  // The advice stays with the addresses, which the allocator hands out again once they are free.
  void* stretch = std::aligned_alloc(HugePageBytes, StretchBytes);
  if (stretch) madvise(stretch, StretchBytes, MADV_HUGEPAGE);
  std::free(stretch);
}

void ReturnFreedMemory() {
  ++returns;
  if (isPrepared) malloc_trim(0);
}

int FreedMemoryReturns() { return returns; }

}  // namespace peel
