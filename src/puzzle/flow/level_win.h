#pragma once

#include "engine/routine/task.h"

namespace peel {

class GameController;

/// From the last sticker to the result button: the score, the save, the reward and the finale.
class LevelWin {
 public:
  static constexpr float FinaleCameraSeconds = 2;

  explicit LevelWin(GameController& level) : level(level) {}

  /// Wins now or, with all input blocked, once a nested book has finished its own finale.
  void WinWhenNestedBookIsDone();
  void OnWin();

  /// Silences and clears whatever is still going on, and takes the controls away.
  void EndPlay() const;

 private:
  Routine WaitForNestedBookRoutine();
  bool IsFirstCompletion() const;
  /// The score and what marks its first completion; the reports wait for their save.
  void RecordCompletion() const;
  static void ReportCompletion(const GameController& level, bool isFirstCompletion);
  void DisableAllStickerShineEffect() const;
  Routine WinRoutine();
  Routine FinaleRoutine();

  GameController& level;
};

}  // namespace peel
