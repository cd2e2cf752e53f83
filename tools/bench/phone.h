#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/player/user_data.h"
#include "drive/driver.h"
#include "engine/render/graphics.h"

namespace peel {

/// What a run of the game leaves behind, on disk and in the process.
struct Phone {
  const std::string folder =
      std::filesystem::temp_directory_path() / ("peelpage-bench-" + std::to_string(getpid()));

  ~Phone() {
    ResetSavedState();
    std::filesystem::remove_all(folder);
  }
};

/// Moves the held finger to `at(angle)` in each iteration, the angle growing by 0.02 a frame, and
/// gives the most draw calls that one of those frames took.
inline int DragThrough(benchmark::State& state, Driver& driver,
                       const std::function<Vec2(float angle)>& at) {
  float angle = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    angle += 0.02f;
    driver.Move(at(angle));
    drawCalls = std::max(drawCalls, Graphics::Get().DrawCalls());
  }
  return drawCalls;
}

}  // namespace peel
