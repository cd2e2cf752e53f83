// The frames in which the menu's fullest lists are dragged: the linear one, and the Normal grid.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/base/screen.h"
#include "engine/render/graphics.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

void ScrollBooks(benchmark::State& state) {
  constexpr double PatienceSeconds = 60;
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .variables = {{"linearFtue", std::to_string(state.range(0))}},
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");
  LoadingController::Instance()->SceneTransition(scenes::Game, scenes::Menu);
  driver.RunSeconds(5);

  // The grid runs downward and the linear list upward. The finger may leave the screen.
  const Rect screen = Screen::Get().Area();
  const float reach = state.range(0) == 1 ? -1.5f : 1.5f;
  driver.Press(screen.Center());
  driver.Meter().Take();
  const int drawCalls = DragThrough(state, driver, [&](float angle) {
    return screen.PointAt({0.5f, 0.5f + reach * (1 - std::cos(angle))});
  });
  const FrameMeter::Figures figures = driver.Meter().Take();
  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["drawCalls"] = drawCalls;
  state.counters["allocations"] = static_cast<double>(figures.allocations);
}
BENCHMARK(ScrollBooks)
    ->ArgName("linear")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
