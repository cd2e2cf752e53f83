#pragma once

#include <string>

namespace peel {

/// The score and the clocks of one weekly tournament game, and the rules that need no scene.
struct WeeklyGame {
  static constexpr float DefaultGameTimer = 300;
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
  std::string FormattedTimer() const;
  /// The length of the window at the current multiplier.
  float DefaultComboTimer() const;
  /// The share of the window that is left.
  float ComboFillAmount() const;

  /// Runs both clocks. Answers false once the time is up.
  bool Tick(float seconds);
  /// A wrong drop ends the combo, and one too many in a row costs time.
  void Miss();
};

}  // namespace peel
