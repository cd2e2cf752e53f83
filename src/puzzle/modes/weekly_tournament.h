#pragma once

#include <string>
#include <string_view>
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
  WeeklyGame& Game() { return game; }

  // ---- The rest is called only while it is enabled

  /// Takes the saved order, or shuffles a new one.
  void SetupSpawnOrder();
  /// The sticker at a place of that order.
  int StickerAt(int place) const { return shuffledSpawnIndexList.at(static_cast<size_t>(place)); }
  /// Resumes the saved game or starts a new one, once the page has been restored.
  void SetupGame();
  void SaveTo(LevelInfo& record) const;

  /// Scores a sticker as it is counted, so that a save which holds it holds its points.
  void OnStickerPlacedWeeklyTournament();
  /// Runs every frame.
  void UpdateClocks();
  void OnMiss();

  void BindResultScreen() const;
  /// Asks the server for the best score so far, which the result screen compares with.
  void FetchPlayerScore();
  void UpdateWeeklyTournamentUI() const;
  void StartTimerDisplay();
  /// The time and the count of a revive, which forfeits the time bonus: the video's pay, in its
  /// save.
  void AddReviveTime();
  /// Then carries on with that time.
  void WeeklyRevive();
  /// Whether the saved game is one whose win has not been scored: the game went down between its
  /// last sticker and its win.
  bool IsWonUnscored() const;
  /// At the win of a game of that book: adds the time bonus to its score, and marks it scored.
  static void AddBonusScore(WeeklyGame& game, std::string_view title);
  /// Sends the score to that book's tournament.
  static void SubmitFinalScore(const std::string& title, int score);
  /// Wins each saved game that is full and was never scored, as its own win would have: a kill
  /// cut that off. Runs as the game starts, so that the player need not open the book for it.
  static void ScoreCutOffWins();
  Routine CountUpBonusRoutine() const;
  void ShowWeeklyResultUI(Callback<> onShown) const;

 private:
  Routine FetchPlayerScoreRoutine();
  Routine TimerDisplayRoutine() const;
  Routine LoseRoutine();

  static std::string ScoredKey(std::string_view title);
  bool AreClocksRunning() const;
  void ShowCombo() const;

  GameController& level;
  bool isEnabled = false;
  /// The saved record holds a game of this order, to go on with.
  bool isResumed = false;
  WeeklyGame game;
  int prevHighScore = 0;
  RoutineHandle timerDisplay;
  std::vector<int> shuffledSpawnIndexList;
};

}  // namespace peel
