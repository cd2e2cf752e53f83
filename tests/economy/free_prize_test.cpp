/*
 * Checks the free prize: how its bars fill with stars, how its tiers are claimed in turn, and how
 * its countdown reacts to the device clock. The bar tests are plain arithmetic, while the rest
 * boot a level and add stars through UserData. Time away is simulated by saving, shifting the
 * clock and loading the countdown again.
 */
#include "economy/free_prize/free_prize_bars.h"
#include "economy/free_prize/free_prize_popup_ui_controller.h"
#include "engine/ui/canvas.h"
#include "level_ui/in_game_ui_controller.h"
#include "shell/tib_controller.h"
#include "support/screen_test.h"

namespace peel {
namespace {

using enum PrizeTier;

TEST(FreePrizeBars, EveryStarMovesThemAndNoneOverfills) {
  EXPECT_FLOAT_EQ(FreePrizeBars::ForTier(TIER_2, 120).value, 25);
  EXPECT_FLOAT_EQ(FreePrizeBars::ForTier(TIER_2, 120).max, 155);
  EXPECT_EQ(FreePrizeBars::ForTier(TIER_2, 100).value, 0);
  // Each single star must lengthen the bar, up to 500; from there it is full, and 9000 stars look
  // the same.
  for (int stars = 1; stars <= 500; ++stars) {
    ASSERT_GT(FreePrizeBars::FillAmount(stars), FreePrizeBars::FillAmount(stars - 1)) << stars;
  }
  EXPECT_EQ(FreePrizeBars::FillAmount(9000), FreePrizeBars::FillAmount(500));
}

class FreePrize : public ScreenTest {
 protected:
  void SetUp() override { Boot(); }
  static FreePrizeController& Prize() { return *FreePrizeController::Instance(); }
  // The order matters: progress is saved at the old time, then the clock moves, then the countdown
  // is worked out again. Negative seconds set the clock back.
  void StayAway(double seconds) {
    TibController::Instance()->SaveProgress();
    Clock::Get().ShiftDeviceClock(TimeSpan::FromSeconds(seconds));
    Prize().LoadCountdownTime();
    RunSeconds(1);
  }
};

TEST_F(FreePrize, TiersAreClaimedInOrderAndComeBackWithTheBarTheNextDay) {
  Node& button =
      ui::PartOf(InGameUIController::Instance()->GetCanvas().GetNode(), "buttonFreePrizeV2");
  // 500 stars are enough for all the tiers, so the count of open claims runs 3, 2, 1.
  UserData::AddStarsCount(500);
  for (const PrizeTier tier : PrizeTiers) {
    EXPECT_EQ(Prize().ClaimCount(), 3 - static_cast<int>(tier));
    EXPECT_EQ(Prize().GetClaimTier(), tier);
    Prize().ClaimPrize();
    // A star earned after a claim must not reopen the tier just claimed.
    UserData::AddStarsCount(1);
  }
  RunSeconds(1);
  EXPECT_FALSE(Prize().CanClaimFreePrize());
  EXPECT_TRUE(Shows(button, "rectCountdown"));

  StayAway(86400);
  EXPECT_EQ(UserData::GetStarsCount(), 0);
  EXPECT_FALSE(FreePrizeController::HasClaimed(TIER_1));
  EXPECT_FALSE(Shows(button, "rectCountdown"));
  EXPECT_TRUE(Shows(button, "progressBar"));
}

TEST_F(FreePrize, AClockSetBackCostsAtMostTenDays) {
  StayAway(-100 * 86400);
  // 100 days back is cut to a wait of ten days, and the second that StayAway runs brings it just
  // below, hence 9d 23h.
  EXPECT_EQ(Prize().CountdownTimeFormatted(), "9d 23h");
}

TEST_F(FreePrize, TheVideoDoublesAClaimAndTheLevelWaits) {
  const auto popup = FreePrizePopupUIController::Instance();
  const int64_t keys = UserData::Keys();
  UserData::AddStarsCount(100);
  popup->ShowPopup();
  RunSeconds(3);
  EXPECT_TRUE(Game().IsGamePaused());
  TapOn(popup, "popUpClaimX2Button");
  RunSeconds(5);
  EXPECT_EQ(UserData::Keys(), keys + 10);
  EXPECT_FALSE(Prize().CanClaimFreePrize());
}

}  // namespace
}  // namespace peel
