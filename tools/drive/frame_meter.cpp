/*
 * Collects the processor time and allocations of each frame in Measure, until Take sums them up
 * and starts afresh.
 */
#include "drive/frame_meter.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "drive/allocation_counter.h"

namespace peel {
namespace {

double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void FrameMeter::Measure(const std::function<void()>& frame,
                         const std::function<bool()>& isCovered) {
  const bool wasCovered = isCovered();
  const uint64_t allocationsBefore = AllocationCount();
  const double start = ThreadCpuMs();
  frame();
  const double spent = ThreadCpuMs() - start;
  // Read before push_back below, which may itself allocate and would be charged to the frame.
  const uint64_t allocated = AllocationCount() - allocationsBefore;
  allocations += allocated;
  allocatingFrames += allocated > 0;
  cpuMs.push_back(spent);
  // The cover is checked on both sides of the frame, so one that raises or lifts it is left out
  // too.
  if (!wasCovered && !isCovered()) cpuMsMaxUncovered = std::max(cpuMsMaxUncovered, spent);
}

FrameMeter::Figures FrameMeter::Take() {
  std::vector<double> sorted = std::exchange(cpuMs, {});
  if (sorted.empty()) return {};
  std::sort(sorted.begin(), sorted.end());
  // Of 200 sorted times, the median is at index 100, P99 at 198 and the longest at 199. Up to 100
  // frames, P99 is simply the longest.
  return {.frames = static_cast<int>(sorted.size()),
          .cpuMsMedian = sorted[sorted.size() / 2],
          .cpuMsP99 = sorted[sorted.size() * 99 / 100],
          .cpuMsMax = sorted.back(),
          .cpuMsMaxUncovered = std::exchange(cpuMsMaxUncovered, 0),
          .allocations = std::exchange(allocations, 0),
          .allocatingFrames = std::exchange(allocatingFrames, 0)};
}

}  // namespace peel
