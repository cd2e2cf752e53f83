#pragma once

namespace peel {

class GameController;

/// The developer buttons, which place stickers by themselves.
// Not yet built: every operation here does nothing.
class CheatSpawner {
 public:
  explicit CheatSpawner(GameController& /*level*/) {}

  void CheatSpawnOne() {}
  void CheatSpawnThree() {}
  void CheatSpawnAll() {}
};

}  // namespace peel
