#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/installation.h"
#include "drive/faulty_disk.h"
#include "drive/frame_meter.h"
#include "engine/base/random.h"

namespace peel {

/// A command that could not be carried out. It becomes the answer; the driver goes on.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole game with no window, on a virtual clock, and a finger to play it with.
class Driver {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;
  static constexpr int LargestSide = 8192;

  struct Options {
    std::string dataFolder;
    std::vector<std::string> configFiles;
    std::vector<std::pair<std::string, std::string>> variables;
    std::vector<std::pair<std::string, std::string>> serviceModes;
    Engine::Options engine;
  };

  /// Launches the game; no frame has run yet.
  explicit Driver(const Options& options);

  LocalServices& Services() { return game.Services(); }
  FrameMeter& Meter() { return meter; }
  /// For the driver's own choices, which must not disturb the game's draws.
  Random& Dice() { return dice; }

  void SetServiceMode(std::string_view service, std::string_view mode);
  void ShiftClocks(TimeSpan device, TimeSpan server);

  /// A paused game runs no frames: these throw, but for RunSeconds, where only the clocks move.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Gives the seconds that it took. Past the limit it throws, saying what it was waiting for.
  double RunUntil(const std::function<bool()>& isDone, double limitSeconds, std::string_view what);

  /// Each runs frames until the game has seen it. Points are the engine's: pixels, y up.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  /// Moves the held finger to `point` over some frames.
  void Glide(Vec2 point, int frames);
  void DeliverInput();

  /// Lets the services' stand-ins finish the work they do away from the game's thread; after the
  /// launch, every frame and every command, so that a kill, or the end of input, finds the services
  /// where every run finds them.
  void FinishServicesWork();

 private:
  Installation installation;
  FaultyDisk disk;
  JsonReader config;
  Game game;
  FrameMeter meter;
  Random dice;
};

}  // namespace peel
