#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace peel {

/// Measures what each frame costs this thread, which leaves out waits for the disk and the GPU.
class FrameMeter {
 public:
  struct Figures {
    int frames = 0;
    double cpuMsMedian = 0;
    double cpuMsP99 = 0;
    double cpuMsMax = 0;
    /// The longest of the frames that began and ended with no loading cover up.
    double cpuMsMaxUncovered = 0;
    uint64_t allocations = 0;
    /// How many of the frames allocated at all.
    int allocatingFrames = 0;
  };

  void Measure(const std::function<void()>& frame, const std::function<bool()>& isCovered);

  /// The figures since the last call.
  Figures Take();

 private:
  std::vector<double> cpuMs;
  double cpuMsMaxUncovered = 0;
  uint64_t allocations = 0;
  int allocatingFrames = 0;
};

}  // namespace peel
