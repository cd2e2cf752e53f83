// The frames of the City tab: a purchase each second, with its badge flying to the counter, and
// then the screen lying still.
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "core/player/user_data.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/base/dispatcher.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void CityScreen(benchmark::State& state) {
  constexpr double PatienceSeconds = 60;
  constexpr double IdleSeconds = 5;
  constexpr int FramesPerPurchase = 60;
  /// The frames in which a purchase is made, saved and answered by the services.
  constexpr int FramesOfAPurchase = 30;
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
  int frame = 0, building = 0;
  // The most that one frame of each purchase took.
  std::vector<double> purchaseMs;
  for (auto _ : state) {
    const int sincePurchase = frame++ % FramesPerPurchase;
    if (sincePurchase == 0) {
      // As a tap would, inside the frame.
      Dispatcher::Get().Post([building] {
        const Ref<StickerBuilding> next =
            BuildingController::Instance()->GetStickerBuilding(building);
        if (next && next->CanUpgrade()) next->Upgrade();
      });
      building = (building + 1) % 4;
      purchaseMs.push_back(0);
    }
    const double start = ThreadCpuMs();
    driver.RunFrames(1);
    if (sincePurchase < FramesOfAPurchase) {
      purchaseMs.back() = std::max(purchaseMs.back(), ThreadCpuMs() - start);
    }
  }
  const FrameMeter::Figures figures = driver.Meter().Take();
  std::sort(purchaseMs.begin(), purchaseMs.end());
  driver.RunSeconds(IdleSeconds);
  driver.Meter().Take();
  driver.RunSeconds(IdleSeconds);
  const FrameMeter::Figures idle = driver.Meter().Take();

  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["idleCpuMsP99"] = idle.cpuMsP99;
  state.counters["idleAllocations"] = static_cast<double>(idle.allocations);
  state.counters["purchaseCpuMsMedian"] = purchaseMs[purchaseMs.size() / 2];
  state.counters["purchaseCpuMsMax"] = purchaseMs.back();
}
// Four buildings of five levels: the city is never finished, so no gift interrupts.
BENCHMARK(CityScreen)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
