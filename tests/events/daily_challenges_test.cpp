/*
 * Checks how the daily challenge derives its day, level, month unlocks and reward from the
 * calendar. The tests move the device date or set the day number directly, then ask the controller
 * again. Unlocks and completions are stored per month or day, so a change of date alone changes
 * the answers.
 */
#include <set>

#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "engine/base/random.h"
#include "events/daily/daily_challenges_controller.h"
#include "support/events_test.h"

namespace peel {
namespace {

using DailyTest = EventsTest;

DailyChallengesController& Daily() { return *DailyChallengesController::Instance(); }

TEST_F(DailyTest, TodayNeverGoesBackAndPicksItsBook) {
  const int bootDay = Daily().UnixDays();
  EXPECT_EQ(Daily().CurrentDate(), DateTime::FromDate(2026, 6, 1));
  SetDeviceDate(DateTime::FromDate(2026, 6, 3, 23));
  Daily().ActualizeElapsedDay();
  // At 23:00 one hour of the day is left, which is 3600 seconds. The jump to 1960 that follows is
  // ignored, so the day stays two past the boot day.
  EXPECT_EQ(Daily().NextChallengeTimeStamp(), 3600);
  SetDeviceDate(DateTime::FromDate(1960, 1, 1));
  Daily().ActualizeElapsedDay();
  EXPECT_EQ(Daily().UnixDays(), bootDay + 2);

  LevelMode::Daily.AssignChapter({.levelCount = 120});
  Daily().SetUnixDays(20'000);
  // The book repeats: 20,000 days are 166 rounds of 120 levels, and 80 remain.
  EXPECT_EQ(Daily().GetLevelIndex(Daily().CurrentDate()), 80);
  EXPECT_EQ(Daily().CurrentLevelIndex(), 110);
}

TEST_F(DailyTest, AnUnlockBelongsToItsMonth) {
  SetDeviceDate(DateTime::FromDate(2026, 12, 31));
  Daily().SetUnixDays(0);  // As when the store delivers a purchase at start-up.
  Daily().UnlockAll();
  EXPECT_TRUE(SecurePrefs::GetBool("dc_unlocked_unix_month_year_12_2026"));
  EXPECT_TRUE(Daily().IsThisMonthUnlocked());
  EXPECT_FALSE(Daily().IsPreviousMonthUnlocked());

  // Crossing the year shows that January's previous month is December of the year before.
  SetDeviceDate(DateTime::FromDate(2027, 1, 1));
  EXPECT_FALSE(Daily().IsThisMonthUnlocked());
  EXPECT_TRUE(Daily().IsPreviousMonthUnlocked());
}

TEST_F(DailyTest, AMonthIsCompletedByItsLastMissingDay) {
  const int first = DateTime::FromDate(2026, 5, 1).UnixDays();
  for (int day = first; day < first + 31; ++day) {
    // Asked before each completion, so the month must stay incomplete through 30 finished days and
    // turn with the 31st.
    EXPECT_FALSE(Daily().IsPreviousMonthCompleted());
    Level::Complete(LevelMode::Daily, day, 1, 0);
  }
  EXPECT_TRUE(Daily().IsPreviousMonthCompleted());
  EXPECT_FALSE(Daily().IsThisMonthCompleted());
}

TEST_F(DailyTest, ABooksRewardIsFixedAndLeavesTheSharedGeneratorAlone) {
  UserData::Hooks().isLinearFtueEnabled = [] { return false; };
  LevelMode::Daily.AssignChapter({.levelCount = 30});
  Random untouched = Random::Shared();
  std::set<RewardPtr> seen;
  for (int level = 1; level <= 30; ++level) {
    const RewardPtr reward = Daily().GetReward(level);
    // Asks for another level in between, wrapping from 30 to 1, so a reward that depended on the
    // order of calls would differ on the next line.
    Daily().GetReward(level % 30 + 1);
    EXPECT_EQ(Daily().GetReward(level), reward);
    seen.insert(reward);
  }
  EXPECT_GT(seen.size(), 1u);
  // The copy was taken before the loop, so equal next bits mean that no call drew from the shared
  // generator.
  EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
  EXPECT_EQ(Daily().GetReward(31), nullptr);
}

}  // namespace
}  // namespace peel
