// The largest book in the whole game: opening it, dragging a sticker, and drawing a frame.
#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "drive/game_state.h"
#include "drive/level_player.h"
#include "engine/base/screen.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

constexpr double PatienceSeconds = 60;

/// A new player's game with the largest premium book downloaded and selected.
class LargestBook {
 public:
  LargestBook() {
    driver.RunUntil(&IsGameReady, PatienceSeconds, "the first level");
    int largest = 1;
    for (int level = 2; level <= Mode.Chapter().LevelCount(); ++level) {
      if (StickersOf(level) > StickersOf(largest)) largest = level;
    }
    stickerCount = StickersOf(largest);
    const Ref<DownloadController> downloads = DownloadController::Instance();
    downloads->InitiateDownloadCustomLevel(Mode, largest, /*autoRetry=*/true);
    driver.RunUntil([&] { return downloads->HasBeenCached(Mode, largest); }, PatienceSeconds,
                    "the download");
    Level::Select(Mode, largest);
    // The first picture makes the window and the shaders, which no book pays for.
    Draw();
  }

  void Close() {
    World::Get().UnloadScene(scenes::Game);
    driver.RunFrames(2);
  }
  void Open() {
    World::Get().LoadScene(scenes::Game);
    driver.RunUntil([] { return GameController::Instance()->HasSimulationStarted(); },
                    PatienceSeconds, "the book");
  }
  /// Places half the stickers, and takes the camera as far out as it goes.
  void PlayHalf() {
    Close();
    Open();
    LevelPlayer player(driver);
    for (int placed = 0; placed < stickerCount / 2; ++placed) player.PlaceOne();
    CameraController& camera = *CameraController::Instance();
    while (camera.OrthoSize() < camera.ZoomOutMax() - 0.01f) camera.UpdateZoom(-1);
    driver.RunSeconds(3);
  }
  static void Draw() {
    Graphics::Get().Draw();
    GlContext::Require().Finish();
  }

  Phone phone;
  Driver driver{{.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}}};
  int stickerCount = 0;

 private:
  static int StickersOf(int level) { return Mode.LoadMetadata(level)->stickerCount; }

  static inline const LevelMode& Mode = LevelMode::Premium;
};

/// From building the scene to the first deal, and with the argument 1 on to its first picture.
void OpenLevel(benchmark::State& state) {
  LargestBook book;
  for (auto _ : state) {
    state.PauseTiming();
    book.Close();
    state.ResumeTiming();
    book.Open();
    if (state.range(0) == 1) book.Draw();
  }
  state.counters["stickers"] = book.stickerCount;
}
BENCHMARK(OpenLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void DragSticker(benchmark::State& state) {
  LargestBook book;
  Driver& driver = book.driver;
  book.PlayHalf();

  const Rect screen = Screen::Get().Area();
  driver.Press(TapPointOf(GameController::Instance()->Tray().Card(0).GetNode()).value());
  driver.Meter().Take();
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    driver.Move(screen.PointAt(Vec2(0.5f, 0.6f) + 0.3f * Vec2(std::cos(angle), std::sin(angle))));
  }
  const FrameMeter::Figures figures = driver.Meter().Take();
  state.counters["stickers"] = book.stickerCount;
  state.counters["cpuMsP99"] = figures.cpuMsP99;
  state.counters["drawCalls"] = Graphics::Get().DrawCalls();
  state.counters["allocations"] = static_cast<double>(figures.allocations);
}
BENCHMARK(DragSticker)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// A whole frame, the rasteriser's work included.
void DrawLevel(benchmark::State& state) {
  LargestBook book;
  book.PlayHalf();
  book.Draw();
  for (auto _ : state) {
    book.driver.RunFrames();
    book.Draw();
  }
  state.counters["drawCalls"] = Graphics::Get().DrawCalls();
}
BENCHMARK(DrawLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace peel
