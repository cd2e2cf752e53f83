#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/routine/task.h"
#include "puzzle/modes/weekly_game.h"

namespace peel {

class GameController;
struct LevelInfo;

/// A Normal level played against the clock, in a shuffled order, for a place on a leaderboard.
class WeeklyTournament {
 public:
  explicit WeeklyTournament(GameController& level) : level(level) {}

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value) { isEnabled = value; }
  int ComboMultiplier() const { return game.comboMultiplier; }

  // ---- The rest is called only while it is enabled

  /// Takes the saved order, or shuffles a new one.
  void SetupSpawnOrder();
  /// The sticker at a place of that order.
  int StickerAt(int place) const { return shuffledSpawnIndexList.at(static_cast<size_t>(place)); }
  /// Resumes the saved game or starts a new one, once the page has been restored.
  void SetupGame();
  void SaveTo(LevelInfo& record) const;

  /// Runs every frame.
  void UpdateClocks();
  void OnMiss();

  // Not yet built: the operations with empty bodies, from here on.
  void BindResultScreen() {}
  void FetchPlayerScore() {}
  void UpdateWeeklyTournamentUI() {}
  void StartTimerDisplay() {}
  /// Adds the time bonus, and sends the score.
  void SubmitFinalScore() {}
  Routine CountUpBonusRoutine() { co_return; }
  void ShowWeeklyResultUI(Callback<> onShown) { onShown(); }

 private:
  void OnStickerPlacedWeeklyTournament() {}
  void StartLoseRoutine() {}

  bool AreClocksRunning() const;
  void ShowCombo() const;

  GameController& level;
  bool isEnabled = false;
  WeeklyGame game;
  std::vector<int> shuffledSpawnIndexList;
};

}  // namespace peel
