/*
 * Checks the arithmetic behind camera limits, dealing, first-time plans, rewards and the weekly
 * game against numbers worked out by hand. No level is booted: the tests call static functions or
 * build a small value and compare the result. Camera sizes are half the height of the view and the
 * aspect is width over height, so half the visible width is size times aspect.
 */
#include <gtest/gtest.h>

#include "puzzle/camera/camera_limits.h"
#include "puzzle/flow/level_rewards.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/level/first_time_plan.h"
#include "puzzle/modes/weekly_game.h"
#include "puzzle/play/dealing.h"
#include "puzzle/play/sticker_drag.h"

namespace peel {
namespace {

constexpr float Phone = 9.0f / 16;

TEST(CameraLimits, TheFarthestViewSpansThePageOneWayOnly) {
  const Rect wide = Rect::FromCenter(Vec2(0), {40, 30});
  // Half the height of 30 gives 15, while fitting the width would take 20 / 0.5625, about 35.6;
  // the smaller one wins.
  EXPECT_FLOAT_EQ(CameraLimits::FarthestSize(wide, Phone), 15);

  const Rect narrow = Rect::FromCenter(Vec2(0), {9, 30});
  const float size = CameraLimits::FarthestSize(narrow, Phone);
  EXPECT_FLOAT_EQ(size, 8);
  const Rect range = CameraLimits::PositionRange(narrow, size, Phone);
  // At size 8 the view reaches 4.5 sideways, which fills the page and pins x to 0, while y may
  // move 15 - 8 = 7 either way.
  EXPECT_EQ(CameraLimits::ClampInto(range, {5, -50}), Vec2(0, -7));
}

TEST(CameraLimits, MarginsLetTheViewPastThePageAndACrossedRangeTakesItsMaximum) {
  const Rect padded =
      CameraLimits::Padded(Rect::FromCenter(Vec2(0), {10, 10}), {.side = 1, .top = 2, .bottom = 3});
  const Rect range = CameraLimits::PositionRange(padded, 4, 2);
  // The padded page spans -6 to 6 and -8 to 7, and the view reaches 8 sideways and 4 vertically.
  // So x gets a minimum of 2 above its maximum of -2, and y runs from -4 to 3.
  EXPECT_EQ(CameraLimits::ClampInto(range, {0, -50}), Vec2(-2, -4));
  EXPECT_EQ(CameraLimits::ClampInto(range, {0, 50}), Vec2(-2, 3));
}

TEST(CameraLimits, Framing) {
  EXPECT_FLOAT_EQ(CameraLimits::FinishedCenterY(Phone), -3.345f);
  EXPECT_FLOAT_EQ(CameraLimits::SizeForSticker({12, 3}, Phone), 12.8f);
  // A tall sticker, and any on a tablet held sideways, is fitted by its height.
  EXPECT_FLOAT_EQ(CameraLimits::SizeForSticker({3, 12}, Phone), 7.2f);
  EXPECT_FLOAT_EQ(CameraLimits::SizeForSticker({4, 4}, 1.6f), 5);
  // A capture takes the larger fit, unlike the farthest view: 9 / 0.5625 = 16 by width here, and
  // half of 30 by height in the next case.
  EXPECT_FLOAT_EQ(CameraLimits::SizeForCapture({18, 15}, 3, Phone), 16);
  EXPECT_FLOAT_EQ(CameraLimits::SizeForCapture({9, 30}, 3, Phone), 15);
}

TEST(StickerDrag, TheLiftGrowsWithTheZoomButLessForTallPieces) {
  EXPECT_FLOAT_EQ(StickerDrag::LiftOnMainPage(2, 10), 1.25f);
  EXPECT_FLOAT_EQ(StickerDrag::LiftOnMainPage(2, 30), 2.325f);
  EXPECT_FLOAT_EQ(StickerDrag::LiftOnMainPage(2, 60), 1.8f);
}

TEST(Dealing, AGroupStartsWhereItsFirstEmptySlotWouldHaveBeenDealt) {
  const auto first = [](int from, std::string_view slots) {
    return Dealing::FirstOpenGroup(from, static_cast<int>(slots.size()),
                                   [slots](int index) { return slots.at(index) == 'x'; });
  };
  // Groups hold three slots, counted from the first argument. Slot 4 is the first empty one and
  // lies in the group 3 to 5, hence 3.
  EXPECT_EQ(first(0, "xxxx.x...."), 3);
  EXPECT_EQ(first(3, "xxxxxx...."), 6);
  EXPECT_EQ(first(4, "xxxxxxxx.."), 7);
  EXPECT_EQ(first(0, "xxxxxxxxx."), 9);
  // The only empty slot lies before the starting index, so it does not count.
  EXPECT_EQ(first(3, ".xxxxx"), std::nullopt);
}

TEST(FirstTimePlan, FollowsItsTables) {
  const FirstTimePlan::CountTable counts{{2, 3}, {3, 3}, {5, 0}, {6, 0}};
  const FirstTimePlan::RevealTable reveals{{3, {9}}, {8, {3, 4, 5}}};
  const auto plan = [&](int level) { return FirstTimePlan::For(level, counts, reveals); };
  EXPECT_EQ(plan(2).count, 4);
  EXPECT_EQ(plan(3).count, 3);
  EXPECT_TRUE(plan(3).revealList.empty());
  EXPECT_TRUE(plan(5).hasFTUE);
  EXPECT_FALSE(plan(6).hasFTUE);
  EXPECT_FALSE(plan(7).hasFTUE);
  for (int step = 0; const int distance : {3, 7, 12, 20}) {
    // Distances add up the listed steps, 3, 3 + 4 and 3 + 4 + 5; past the end of the list the
    // total of 20 is returned.
    EXPECT_EQ(plan(8).RevealDistance(step++, 20), distance);
  }
}

TEST(MissionReports, StepsThinOutAfterTheTenthSticker) {
  EXPECT_TRUE(MissionReports::IsStepDue(10, 13));
  EXPECT_FALSE(MissionReports::IsStepDue(11, 14));
  EXPECT_TRUE(MissionReports::IsStepDue(17, 20));
  EXPECT_TRUE(MissionReports::IsStepDue(20, 23));
}

TEST(LevelRewards, ALinearWinPaysByModePositionAndIntroduction) {
  using enum LevelRewards::LinearReward;
  using enum MetaIntroMode;
  const std::pair<LevelRewards::LinearWin, LevelRewards::LinearReward> cases[] = {
      {{LevelMode::Normal, 2, 3, Control, false}, Money},
      {{LevelMode::Normal, 3, 3, Control, false}, CommonPack},
      {{LevelMode::Hard, 2, 3, GachaEarly, false}, None},
      {{LevelMode::Premium, 7, 3, Control, false}, RarePack},
      {{LevelMode::Hard, 5, 3, CityEarly, false}, Money},
      {{LevelMode::Hard, 1, 3, CityEarly, true}, RarePack},
      {{LevelMode::Vip, 5, 3, CityEarly, true}, None},
      {{LevelMode::Normal, 0, 3, CityEarly, false}, None},
  };
  for (const auto& [win, reward] : cases) {
    EXPECT_EQ(LevelRewards::ChooseLinearReward(win), reward) << win.mode.id << win.position;
  }
}

TEST(WeeklyGame, TheTimerRoundsHalvesToEvenAndWindowsShrink) {
  for (const auto& [seconds, text] :
       {std::pair(299.5f, "05:00"), {298.5f, "04:58"}, {65.2f, "01:05"}, {-3.0f, "00:00"}}) {
    // Both halves go to the even neighbour, 299.5 up to 300 and 298.5 down to 298, and a negative
    // time shows as zero.
    EXPECT_EQ(WeeklyGame{.gameTimer = seconds}.FormattedTimer(), text);
  }
  for (const auto& [multiplier, window] : {std::pair(2, 5), {3, 3}, {7, 2}, {9, 2}, {10, 1}}) {
    EXPECT_EQ(WeeklyGame{.comboMultiplier = multiplier}.DefaultComboTimer(), window);
  }
}

TEST(WeeklyGame, TheFourthMissInARowCostsTime) {
  WeeklyGame game{.gameTimer = 6, .comboMultiplier = 4, .comboTimer = 2};
  for (int miss = 0; miss < 3; ++miss) game.Miss();
  EXPECT_EQ(game.gameTimer, 6);
  EXPECT_EQ(game.comboMultiplier, 0);
  game.Miss();
  EXPECT_TRUE(game.Tick(1));
  // Two ticks of one second could not use up six seconds, so the change from true to false depends
  // on the time the fourth miss took.
  EXPECT_FALSE(game.Tick(1));
}

}  // namespace
}  // namespace peel
