#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/routine/routines.h"
#include "puzzle/modes/weekly_game.h"

namespace peel {

class GameController;
struct LevelInfo;

/// A Normal level played against the clock, in a shuffled order, for a place on a leaderboard.
class WeeklyTournament {
 public:
  explicit WeeklyTournament(GameController& level);

  /// Whether Normal levels are played this way. It is read as the level starts.
  bool isOffered;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value) { isEnabled = value; }
  int ComboMultiplier() const { return game.comboMultiplier; }
  const WeeklyGame& Game() const { return game; }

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

  void BindResultScreen() const;
  /// Asks the server for the best score so far, which the result screen compares with.
  void FetchPlayerScore();
  void UpdateWeeklyTournamentUI() const;
  void StartTimerDisplay();
  /// Carries on with more time after it has run out, which forfeits the time bonus.
  void WeeklyRevive();
  /// Adds the time bonus, and sends the score.
  void SubmitFinalScore();
  Routine CountUpBonusRoutine() const;
  void ShowWeeklyResultUI(Callback<> onShown) const;

 private:
  void OnStickerPlacedWeeklyTournament();
  Routine FetchPlayerScoreRoutine();
  Routine TimerDisplayRoutine() const;
  Routine LoseRoutine();
  Routine SubmitRoutine();

  bool AreClocksRunning() const;
  void ShowCombo() const;

  GameController& level;
  bool isEnabled = false;
  WeeklyGame game;
  int prevHighScore = 0;
  RoutineHandle timerDisplay;
  std::vector<int> shuffledSpawnIndexList;
};

}  // namespace peel
