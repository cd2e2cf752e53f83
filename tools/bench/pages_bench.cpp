// The frames in which a whole page of the menu is dragged through, and those in which it then lies
// still: the shop in both flows, the album, the calendar and the city.
#include <cmath>
#include <functional>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "collections/city/building_controller.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/base/screen.h"
#include "engine/render/graphics.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

constexpr double PatienceSeconds = 60;

/// Opens the page from the menu, drags it up and down several screens at a stroke (the finger may
/// leave the screen), and then lets it lie.
void DragPage(benchmark::State& state, std::vector<std::pair<std::string, std::string>> variables,
              const std::function<void(Driver&)>& open) {
  constexpr double IdleSeconds = 5;
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .variables = std::move(variables),
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");
  LoadingController::Instance()->SceneTransition(scenes::Game, scenes::Menu);
  driver.RunSeconds(5);
  open(driver);
  driver.RunSeconds(2);

  const Rect screen = Screen::Get().Area();
  driver.Press(screen.Center());
  driver.Meter().Take();
  const int drawCalls = DragThrough(state, driver, [&](float angle) {
    return screen.PointAt({0.5f, 0.5f + 2.5f * std::sin(angle)});
  });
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

void ScrollShop(benchmark::State& state) {
  DragPage(state, {{"linearFtue", std::to_string(state.range(0))}},
           [](Driver&) { MainMenuUIController::Instance()->SelectShop(); });
}
BENCHMARK(ScrollShop)
    ->ArgName("linear")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

void ScrollAlbum(benchmark::State& state) {
  DragPage(state, {}, [](Driver&) { MainMenuUIController::Instance()->SelectCollection(); });
}
BENCHMARK(ScrollAlbum)->Iterations(2000)->Unit(benchmark::kMillisecond);

void ScrollCalendar(benchmark::State& state) {
  DragPage(state, {}, [](Driver&) { MainMenuUIController::Instance()->SelectDailyChallenges(); });
}
BENCHMARK(ScrollCalendar)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The city pans under the finger once its book has loaded.
void ScrollCity(benchmark::State& state) {
  DragPage(state, {{"metaIntroMode", "0"}}, [](Driver& driver) {
    MainMenuUIController::Instance()->SelectBuildingPage();
    driver.RunUntil(
        [] {
          const auto city = BuildingController::Instance();
          return city && city->IsLevelReady();
        },
        PatienceSeconds, "the city");
  });
}
BENCHMARK(ScrollCity)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
