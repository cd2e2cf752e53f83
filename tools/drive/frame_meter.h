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
    uint64_t allocations = 0;
  };

  void Measure(const std::function<void()>& frame);

  /// The figures since the last call.
  Figures Take();

 private:
  std::vector<double> cpuMs;
  uint64_t allocations = 0;
};

}  // namespace peel
