// The frames of the City tab: a purchase each second, with its badge flying to the counter, and
// then the screen lying still.
#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "core/player/user_data.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

void CityScreen(benchmark::State& state) {
  constexpr double PatienceSeconds = 60;
  constexpr double IdleSeconds = 5;
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .variables = {{"metaIntroMode", "0"}},
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");
  UserData::AddMoney(100'000'000);
  LoadingController::Instance()->SceneTransition(scenes::Game, scenes::Menu);
  driver.RunSeconds(5);
  MainMenuUIController::Instance()->SelectBuildingPage();
  driver.RunUntil(
      [] {
        const auto city = BuildingController::Instance();
        return city && city->IsLevelReady();
      },
      PatienceSeconds, "the city");
  driver.RunSeconds(3);

  driver.Meter().Take();
  // As a tap would, inside the frame; four buildings in turn.
  MeasureTapFrames(state, driver, [](int tap) {
    const Ref<StickerBuilding> next = BuildingController::Instance()->GetStickerBuilding(tap % 4);
    if (next && next->CanUpgrade()) next->Upgrade();
  });
  const FrameMeter::Figures figures = driver.Meter().Take();
  driver.RunSeconds(IdleSeconds);
  driver.Meter().Take();
  driver.RunSeconds(IdleSeconds);
  const FrameMeter::Figures idle = driver.Meter().Take();

  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["idleCpuMsP99"] = idle.cpuMsP99;
  state.counters["idleAllocations"] = static_cast<double>(idle.allocations);
}
// Four buildings of five levels: the city is never finished, so no gift interrupts.
BENCHMARK(CityScreen)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
