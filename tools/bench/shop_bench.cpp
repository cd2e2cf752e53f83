// The frames in which the whole of the menu's shop page is dragged through, and those in which it
// lies still.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/base/screen.h"
#include "engine/render/graphics.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

void ScrollShop(benchmark::State& state) {
  constexpr double PatienceSeconds = 60;
  constexpr double IdleSeconds = 5;
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .variables = {{"linearFtue", std::to_string(state.range(0))}},
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");
  LoadingController::Instance()->SceneTransition(scenes::Game, scenes::Menu);
  driver.RunSeconds(5);
  MainMenuUIController::Instance()->SelectShop();
  driver.RunSeconds(2);

  // Up and down the whole page, several screens at a stroke; the finger may leave the screen.
  const Rect screen = Screen::Get().Area();
  driver.Press(screen.Center());
  driver.Meter().Take();
  float angle = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    angle += 0.02f;
    driver.Move(screen.PointAt({0.5f, 0.5f + 2.5f * std::sin(angle)}));
    drawCalls = std::max(drawCalls, Graphics::Get().DrawCalls());
  }
  const FrameMeter::Figures figures = driver.Meter().Take();
  driver.Release();
  driver.RunSeconds(IdleSeconds);
  driver.Meter().Take();
  driver.RunSeconds(IdleSeconds);
  const FrameMeter::Figures idle = driver.Meter().Take();

  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["drawCalls"] = drawCalls;
  state.counters["idleAllocations"] = static_cast<double>(idle.allocations);
}
BENCHMARK(ScrollShop)
    ->ArgName("linear")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
