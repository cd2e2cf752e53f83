/*
 * Shares out indices through one atomic counter between the calling thread and as many helpers as
 * there are idle cores. A failure does not stop the other indices.
 */
#include "content/bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace peel::content {
namespace {

// Shared by nested loops, so that together they never run more threads than there are cores.
std::counting_semaphore<>& IdleCores() {
  // One less for the calling thread: eight cores allow seven helpers.
  static std::counting_semaphore<> cores(std::max(std::thread::hardware_concurrency(), 1u) - 1);
  return cores;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    // Never waits for a core, so a nested loop that finds none simply does the work itself.
    while (threads.size() + 1 < count && IdleCores().try_acquire()) {
      threads.emplace_back([&] {
        drain();
        IdleCores().release();
      });
    }
    drain();
  }
  // The helpers have joined at the end of the block above, so the list is complete; the failure
  // with the lowest index is thrown.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace peel::content
