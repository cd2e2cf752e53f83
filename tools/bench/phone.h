#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/player/user_data.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/base/dispatcher.h"
#include "engine/render/graphics.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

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

/// Runs the new player's first level until it is ready, and then goes to the menu.
inline void GoToTheMenu(Driver& driver) {
  driver.RunUntil(&IsGameReady, 60, "the first level");
  LoadingController::Instance()->SceneTransition(scenes::Game, scenes::Menu);
  driver.RunSeconds(5);
}

inline double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Each iteration is a frame. Every 60 frames `tap(n)` (n counting from 0) is posted into the next
/// frame, as a tap would be, and the most our CPU took in one frame of the half second in which it
/// is saved and the services answer is kept: `tapCpuMsMedian` and `tapCpuMsMax` over the taps.
/// `settle`, if given, then runs at that half second's end to ready the screen for the next tap.
inline void MeasureTapFrames(benchmark::State& state, Driver& driver,
                             const std::function<void(int tap)>& tap,
                             const std::function<void()>& settle = {}) {
  constexpr int FramesPerTap = 60;
  constexpr int FramesOfATap = 30;
  int frame = 0;
  std::vector<double> worstMs;
  for (auto _ : state) {
    const int sinceTap = frame++ % FramesPerTap;
    if (sinceTap == 0) {
      Dispatcher::Get().Post([tap, count = static_cast<int>(worstMs.size())] { tap(count); });
      worstMs.push_back(0);
    }
    const double start = ThreadCpuMs();
    driver.RunFrames(1);
    if (sinceTap < FramesOfATap) worstMs.back() = std::max(worstMs.back(), ThreadCpuMs() - start);
    if (sinceTap == FramesOfATap - 1 && settle) settle();
  }
  std::sort(worstMs.begin(), worstMs.end());
  state.counters["tapCpuMsMedian"] = worstMs[worstMs.size() / 2];
  state.counters["tapCpuMsMax"] = worstMs.back();
}

}  // namespace peel
