#pragma once

#include <string>

namespace peel {

/// The score and the clocks of one weekly tournament game, and the rules that need no scene.
struct WeeklyGame {
  static constexpr float DefaultGameTimer = 300;
  static constexpr float WeeklyReviveTimer = 90;
  static constexpr int MaxComboMultiplier = 9;
  static constexpr int StickerScore = 1;
  static constexpr int GameTimerScoreMultiplier = 5;
  static constexpr int MinConsecutiveMisses = 3;
  static constexpr float StickerMissTimeReductor = 5;

  int score = 0;
  float gameTimer = 0;
  int reviveCount = 0;
  int comboMultiplier = 0;       ///< 0 without a combo.
  float comboTimer = 0;          ///< What is left of the combo's window,
  float selectedComboTimer = 0;  ///< and its whole length.
  int currentMissCount = 0;

  /// "04:59"; hours are left out.
  static std::string FormatTimer(float seconds);
  std::string FormattedTimer() const { return FormatTimer(gameTimer); }
  /// At 30 and 20 seconds, and all through the last ten.
  bool IsTimeToWarn() const;
  /// What the time left is worth: nothing after a revive.
  int CalculateBonusScore() const;
  /// The length of the window at the current multiplier.
  float DefaultComboTimer() const;
  /// The share of the window that is left.
  float ComboFillAmount() const;

  /// Runs both clocks. Answers false once the time is up.
  bool Tick(float seconds);
  /// A right drop raises the combo, opens its next window, and scores.
  void Place();
  /// A wrong drop ends the combo, and one too many in a row costs time.
  void Miss();
  void Revive();
};

}  // namespace peel
