/*
 * Keeps the clock, combo and score of a weekly game. Tick runs both timers down, while placements,
 * misses and revives change them in between.
 */
#include "puzzle/modes/weekly_game.h"

#include <fmt/core.h>

#include "engine/base/math.h"

namespace peel {

std::string WeeklyGame::FormatTimer(float seconds) {
  const int whole = std::max(0, RoundToInt(seconds));
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

bool WeeklyGame::IsTimeToWarn() const {
  const int seconds = RoundToInt(gameTimer);
  return seconds == 30 || seconds == 20 || seconds <= 10;
}

int WeeklyGame::CalculateBonusScore() const {
  if (reviveCount > 0) return 0;
  return SaturatingMultiply(std::max(0, RoundToInt(gameTimer)), GameTimerScoreMultiplier);
}

float WeeklyGame::DefaultComboTimer() const {
  struct Window {
    int belowMultiplier;
    float seconds;
  };
  // Tried in ascending order: multipliers below 3 get 5 s, 3 to 6 get 3 s, 7 to 9 get 2 s, and
  // higher ones 1 s.
  constexpr Window Windows[] = {{3, 5}, {7, 3}, {10, 2}};
  constexpr float ShortestWindow = 1;
  for (const Window& window : Windows) {
    if (comboMultiplier < window.belowMultiplier) return window.seconds;
  }
  return ShortestWindow;
}

float WeeklyGame::ComboFillAmount() const { return InverseLerp(0, selectedComboTimer, comboTimer); }

bool WeeklyGame::Tick(float seconds) {
  // Read before the subtraction, so the tick that uses up the time still answers true, and the
  // next one answers false.
  const bool hasTime = gameTimer > 0;
  gameTimer = hasTime ? gameTimer - seconds : 0;
  if (comboTimer > 0) {
    comboTimer -= seconds;
  } else {
    comboTimer = 0;
    comboMultiplier = 0;
  }
  return hasTime;
}

void WeeklyGame::Place() {
  currentMissCount = 0;
  if (comboMultiplier == 0 || comboTimer > 0) ++comboMultiplier;
  // The window is chosen before the cap, so the top multiplier is the hardest to keep.
  selectedComboTimer = comboTimer = DefaultComboTimer();
  comboMultiplier = std::min(comboMultiplier, MaxComboMultiplier);
  score = SaturatingAdd(score, StickerScore * comboMultiplier);
}

void WeeklyGame::Revive() {
  // Replaces the remaining time instead of adding to it. Any revive also forfeits the time bonus.
  gameTimer = WeeklyReviveTimer;
  reviveCount = SaturatingAdd(reviveCount, 1);
}

void WeeklyGame::Miss() {
  comboTimer = 0;
  comboMultiplier = 0;
  // The first MinConsecutiveMisses in a row cost just the combo; further ones take time too, until
  // Place resets the count.
  if (++currentMissCount > MinConsecutiveMisses) gameTimer -= StickerMissTimeReductor;
}

}  // namespace peel
