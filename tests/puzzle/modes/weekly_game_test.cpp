/*
 * Drives the weekly game's rules directly, through ticks and drops on a plain value, to check
 * combo, score, bonus and revive.
 */
#include "puzzle/modes/weekly_game.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

TEST(WeeklyGame, TheComboClimbsToNineWithEverShorterWindowsAndThenStartsOver) {
  const std::pair<int, float> steps[] = {{1, 5}, {2, 5}, {3, 3}, {4, 3}, {5, 3},
                                         {6, 3}, {7, 2}, {8, 2}, {9, 2}, {9, 1}};
  WeeklyGame game{.gameTimer = 300};
  for (const auto& [multiplier, window] : steps) {
    // 0.9 seconds is shorter than even the last window of 1, so the combo never lapses in this
    // loop.
    game.Tick(0.9f);
    game.Place();
    EXPECT_EQ(game.comboMultiplier, multiplier);
    EXPECT_EQ(game.comboTimer, window);
  }
  // 1 + 2 + ... + 9 is 45, and the tenth drop adds the capped 9 again.
  EXPECT_EQ(game.score, 54);

  game.Tick(1.1f);
  game.Tick(0.1f);
  game.Place();
  // 1.1 seconds outlast the window of 1, so this drop is worth 1.
  EXPECT_EQ(game.score, 55);
}

TEST(WeeklyGame, TheBonusRoundsHalvesToEvenAndAReviveForfeitsIt) {
  EXPECT_EQ(WeeklyGame{.gameTimer = 61.5f}.CalculateBonusScore(), 310);
  EXPECT_EQ(WeeklyGame{.gameTimer = 62.5f}.CalculateBonusScore(), 310);
  EXPECT_EQ(WeeklyGame{.gameTimer = -4}.CalculateBonusScore(), 0);

  WeeklyGame game;
  game.Revive();
  EXPECT_EQ(game.FormattedTimer(), "01:30");
  // 90 seconds would otherwise be worth 450.
  EXPECT_EQ(game.CalculateBonusScore(), 0);
}

}  // namespace
}  // namespace peel
