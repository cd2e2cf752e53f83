// An event's book in its own scene against the same book in the ordinary one: what the milestone
// bar, its list and the reward popup add to a frame while a sticker is dragged.
#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/save/remote_vars.h"
#include "drive/game_state.h"
#include "drive/level_player.h"
#include "engine/base/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/game_controller.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

constexpr double PatienceSeconds = 60;

/// Drags a card of the summer book about, while the summer event runs; with the argument 1 in the
/// event's scene, with 0 in the ordinary level's.
void DragInEventLevel(benchmark::State& state) {
  const bool isEventScene = state.range(0) == 1;
  Phone phone;
  Driver driver{{.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}}};
  driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");

  EventController& summer =
      *EventControllerHelper::Instance()->GetController(LevelEventType::Summer);
  const int64_t today = TimedEvent::ServerDate().UnixSeconds();
  RemoteVars::ForceSet(summer.RemoteVarsStart(), today);
  RemoteVars::ForceSet(summer.RemoteVarsEnd(), today + 13 * 86'400);
  summer.SetupEnabled();

  World& world = World::Get();
  world.UnloadScene(world.ActiveScene().Name());
  driver.RunFrames(2);
  Level::Select(LevelMode::Custom, summer.LevelNumber());
  world.LoadScene(isEventScene ? summer.GameSceneName() : std::string(scenes::Game));
  driver.RunUntil([] { return GameController::Instance()->HasSimulationStarted(); },
                  PatienceSeconds, "the book");
  driver.RunSeconds(1);

  const Rect screen = Screen::Get().Area();
  driver.Press(TapPointOf(GameController::Instance()->Tray().Card(0).GetNode()).value());
  driver.Meter().Take();
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    driver.Move(screen.PointAt(Vec2(0.5f, 0.6f) + 0.3f * Vec2(std::cos(angle), std::sin(angle))));
  }
  const FrameMeter::Figures figures = driver.Meter().Take();
  state.counters["cpuMsMedian"] = figures.cpuMsMedian;
  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["allocations"] = static_cast<double>(figures.allocations);
}
BENCHMARK(DragInEventLevel)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
