// The frames in which the badge leaderboard's top list of 120 rivals is dragged up and down, its
// rows being rebound as they enter.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "drive/driver.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "online/leaderboards/popup/leaderboard_orvo_ui_controller.h"
#include "online/leaderboards/view/leaderboard_view.h"

namespace peel {
namespace {

void ScrollLeaderboard(benchmark::State& state) {
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  GoToTheMenu(driver);
  LeaderboardOrvoUIController& popup = *LeaderboardOrvoUIController::Instance();
  popup.Show();
  driver.RunSeconds(2);
  popup.OnClick_TopTab();
  LeaderboardView& board = popup.LeaderboardUI();
  RecyclingListView& list = *board.Parts().recyclingListView;
  // Every page loaded first, so that the frames measured are the scrolling alone.
  for (int row = 0; board.Records().size() < 120; row += 10) {
    list.ScrollToRow(std::min(row, list.RowCount() - 1));
    driver.RunSeconds(0.5);
    if (row > 400) {
      state.SkipWithError("The top list never loaded its pages");
      return;
    }
  }
  list.ScrollToRow(0);
  driver.RunSeconds(1);

  const Rect viewport = ScreenRectOf(*board.Parts().viewport);
  const auto at = [&](float angle) {
    return viewport.PointAt({0.5f, 0.5f + 0.45f * std::sin(angle)});
  };
  driver.Press(viewport.Center());
  // One drag up and down first, as the frame's buffers take their largest frame's size once.
  for (float angle = 0; angle < 2 * Pi; angle += 0.02f) driver.Move(at(angle));
  driver.Move(viewport.Center());
  driver.Meter().Take();
  const int drawCalls = DragThrough(state, driver, at);
  const FrameMeter::Figures figures = driver.Meter().Take();
  driver.Release();
  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["drawCalls"] = drawCalls;
  state.counters["allocations"] = static_cast<double>(figures.allocations);
}
BENCHMARK(ScrollLeaderboard)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
