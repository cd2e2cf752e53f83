#pragma once

#include "engine/base/json_reader.h"
#include "engine/engine.h"
#include "platform/local/local_services.h"

namespace peel {

/// The whole game put together: the engine, the outside services and the scenes. The window and the
/// test driver each make one, and run its engine's frames. Needs a `Files`.
class Game {
 public:
  /// Checks all of the configuration, and throws on a bad value before the save is touched.
  Game(const Engine::Options& engineOptions, LocalOptions serviceOptions, const JsonReader& config);
  ~Game();

  /// Shows the splash, which is all that the first frame draws, without the rest of the game.
  void ShowSplash();
  /// Loads the first scene, which loads the save. After `ShowSplash`, the rest of it comes up
  /// behind the splash.
  void Launch();

  Engine& GetEngine() { return engine; }
  LocalServices& Services() { return services; }

 private:
  Engine engine;
  LocalServices services;
  const JsonReader config;
};

}  // namespace peel
