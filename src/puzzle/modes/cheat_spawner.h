#pragma once

namespace peel {

class GameController;

/// The developer buttons, which place stickers by themselves.
class CheatSpawner {
 public:
  explicit CheatSpawner(GameController& level) : level(level) {}

  void CheatSpawnOne() const { Spawn(/*animate=*/true); }
  void CheatSpawnThree() const;
  /// All but the last ten, which leaves the end of the level to be played.
  void CheatSpawnAll() const;

 private:
  /// Plays the first open card.
  void Spawn(bool animate) const;
  void CheatSpawnByOne(bool animate) const;
  void CheatReverseSpawnByOne(bool animate) const;

  GameController& level;
};

}  // namespace peel
