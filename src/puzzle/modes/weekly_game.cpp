#include "puzzle/modes/weekly_game.h"

#include <fmt/core.h>

#include "engine/base/math.h"

namespace peel {

std::string WeeklyGame::FormattedTimer() const {
  const int seconds = std::max(0, RoundToInt(gameTimer));
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

float WeeklyGame::DefaultComboTimer() const {
  struct Window {
    int belowMultiplier;
    float seconds;
  };
  constexpr Window Windows[] = {{3, 5}, {7, 3}, {10, 2}};
  constexpr float ShortestWindow = 1;
  for (const Window& window : Windows) {
    if (comboMultiplier < window.belowMultiplier) return window.seconds;
  }
  return ShortestWindow;
}

float WeeklyGame::ComboFillAmount() const { return InverseLerp(0, selectedComboTimer, comboTimer); }

bool WeeklyGame::Tick(float seconds) {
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

void WeeklyGame::Miss() {
  comboTimer = 0;
  comboMultiplier = 0;
  if (++currentMissCount > MinConsecutiveMisses) gameTimer -= StickerMissTimeReductor;
}

}  // namespace peel
