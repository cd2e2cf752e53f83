#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/task.h"

namespace peel {

class GameController;
class LevelMode;
struct WeeklyGame;

/// A level being won: the one in play or, at launch, a weekly game that was saved full and whose
/// win a kill cut off.
struct WonLevel {
  const LevelMode& mode;
  int64_t number;
  bool hasMetadata = true;
  bool hasFTUE = false;
  bool isDaily = false;
  /// A weekly game's score and clock, to which the win adds the time bonus, and its book's title.
  WeeklyGame* weekly = nullptr;
  std::string title;
};

/// From the last sticker to the result button: the score, the save, the reward and the finale.
class LevelWin {
 public:
  static constexpr float FinaleCameraSeconds = 2;

  explicit LevelWin(GameController& level) : level(level) {}

  /// Wins now or, with all input blocked, once a nested book has finished its own finale.
  void WinWhenNestedBookIsDone();
  void OnWin();
  /// A win, in one grant: its completion, a weekly game's time bonus and the mark that it was
  /// scored, and `give` (what else the win changes) reach the disk in one save. Then the first
  /// completion is reported, a weekly game's score is sent, and `then` runs.
  static void CommitWin(const WonLevel& won, std::function<void()> give,
                        std::function<void()> then);

  /// Silences and clears whatever is still going on, and takes the controls away.
  void EndPlay() const;

 private:
  Routine WaitForNestedBookRoutine();
  static bool IsFirstCompletion(const WonLevel& won);
  /// The score and what marks its first completion; the reports wait for their save.
  static void RecordCompletion(const WonLevel& won);
  static void ReportFirstCompletion(const LevelMode& mode);
  void DisableAllStickerShineEffect() const;
  Routine WinRoutine();
  Routine FinaleRoutine();

  GameController& level;
};

}  // namespace peel
