#pragma once

#include <cstdint>

namespace peel {

class GameController;

/// The ways out of a level. Each saves under the loading page.
class LevelExit {
 public:
  explicit LevelExit(GameController& level) : level(level) {}

  void GoToMenu() const;
  /// Does nothing after a mode's last level, and goes to the menu when the next is not downloaded.
  void GoToNextLevel() const;
  /// Loads the selected level afresh.
  void Retry() const;
  /// Saves and reports ahead of a jump into an event's level.
  void SkipPlayingMidGame() const;

  /// Deletes the level's saved record.
  void ResetLevel() const;

 private:
  int64_t ChooseNextLevel() const;

  GameController& level;
};

}  // namespace peel
