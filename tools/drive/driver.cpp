/*
 * Drives the game frame by frame. Every frame goes through RunFrames, which meters it and then
 * lets the services finish, and the waits and gestures are built on that. A gesture queues an
 * input event and runs frames until the queue is empty, so the next gesture starts only once this
 * one has been delivered. Time moves by frames while the game runs, and by shifting the clocks
 * while it is paused.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "drive/game_state.h"
#include "drive/variables.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

Driver::Driver(const Options& options)
    : installation(options.dataFolder),
      disk(installation.GameFolders()),
      config(installation.LoadConfig(options.configFiles)),
      game(options.engine, installation.ServiceOptions(), config),
      dice(~options.engine.seed) {
  // Variables, service modes and the sound listener are set up before Launch, so that the launch
  // itself already meets them.
  for (const auto& [id, value] : options.variables) PresetVariable(config, id, value);
  for (const auto& [service, mode] : options.serviceModes) SetServiceMode(service, mode);
  Audio::Get().onPlayed.ConnectUnowned([this](std::string_view name, const VoiceSettings& voice) {
    // Sounds played at no volume stay out of the journal.
    if (voice.gain > 0) Services().GetJournal().Write("sounds", name, {{"pitch", voice.pitch}});
  });
  game.Launch();
  // Where each purchase was made, which the store itself is never told.
  IAPManager::Instance()->onReceiptValidated.ConnectUnowned([this](const Product& product,
                                                                   const std::string& location) {
    Services().GetJournal().Write(
        "driver", "purchase",
        {{"product", product.id}, {"location", location}, {"transaction", product.transactionId}});
  });
  // What the launch gave the services is done before the first command, as after every other.
  FinishServicesWork();
}

void Driver::SetServiceMode(std::string_view service, std::string_view mode) {
  // The disk belongs to the driver, not to the services, so its mode is handled here.
  if (service == "disk") return disk.SetMode(mode);
  Services().SetMode(service, mode);
}

void Driver::ShiftClocks(TimeSpan device, TimeSpan server) {
  Clock::Get().ShiftDeviceClock(device);
  Services().GetServerClock().Shift(server);
}

void Driver::RunFrames(int count) {
  Engine& engine = game.GetEngine();
  if (engine.IsPaused()) throw CommandError("The game is paused; resume it first");
  for (int i = 0; i < count; ++i) {
    meter.Measure([&engine] { engine.RunFrame(FrameSeconds); }, [] { return !IsSceneShowing(); });
    // Outside the measured call, so that this work does not count as the frame's cost.
    FinishServicesWork();
  }
}

void Driver::FinishServicesWork() { Services().FinishWork(); }

void Driver::RunSeconds(double seconds) {
  // Part of a frame counts as a whole one, but the 0.01 keeps a rounding error from adding a
  // frame: 0.5 s gives 29.99 and so 30 frames, and 0.02 s gives 1.19 and so 2.
  if (!game.GetEngine().IsPaused()) return RunFrames(CeilToInt(seconds / FrameSeconds - 0.01));
  ShiftClocks(TimeSpan::FromSeconds(seconds), TimeSpan::FromSeconds(seconds));
}

double Driver::RunUntil(const std::function<bool()>& isDone, double limitSeconds,
                        std::string_view what) {
  int frames = 0;
  // The condition is tested before the limit, so one that already holds costs no frame and gives
  // 0, and one that comes true in the last frame allowed still counts.
  for (; !isDone(); ++frames) {
    if (frames * FrameSeconds >= limitSeconds) {
      throw CommandError(fmt::format("Waited {} s in vain for {}", limitSeconds, what));
    }
    RunFrames();
  }
  return frames * FrameSeconds;
}

void Driver::Press(Vec2 point) {
  Input::Get().QueuePress(point);
  DeliverInput();
}

void Driver::Move(Vec2 point) {
  Input::Get().QueueMove(point);
  DeliverInput();
}

void Driver::Release() {
  Input::Get().QueueRelease();
  DeliverInput();
}

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Glide(Vec2 point, int frames) {
  const Vec2 from = Input::Get().PointerPosition();
  // Starts at 1 because the finger is already at `from`, and ends exactly on `point`: with 8
  // frames the steps are 1/8, 2/8 and so on to 1.
  for (int i = 1; i <= frames; ++i) {
    Move(Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
  }
}

void Driver::DeliverInput() {
  while (Input::Get().HasQueuedEvents()) RunFrames();
}

}  // namespace peel
