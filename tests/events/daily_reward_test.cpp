/*
 * Checks when a login reward falls due, which day of the cycle it belongs to and what a claim
 * saves. The state lives in SecurePrefs as a time stamp, the last claimed index and a flag per
 * claimed day. The tests write these or claim, shift the server clock, and then ask the controller
 * for the current index.
 */
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/scene/world.h"
#include "events/daily_reward/daily_reward_controller.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using Controller = DailyRewardController;
constexpr int64_t Day = 86'400;

/// The login calendar's rules, on the server's clock, with the week of content/events.
class DailyRewardTest : public PurchaseTest {
 protected:
  void SetUp() override {
    Boot(Delivering(R"("premiumEnabled": 1, "permanentNoAdsEnabled": 1)"));
    controller = &World::Get().ActiveScene().AddChild("Rewards").Add<Controller>(
        JsonReader::LoadContent("events/daily_rewards.json"));
  }

  void After(int64_t seconds) { services->GetServerClock().Shift(TimeSpan::FromSeconds(seconds)); }
  static int64_t Stamp() { return SecurePrefs::GetLong(Controller::PrefsClaimedTimestamp); }
  // Hands over the first reward whatever the day; the day that is marked comes from the
  // controller's own index, so a second claim a day later saves index 1.
  void ClaimToday() const { controller->Claim(*controller->Rewards()[0]); }

  Controller* controller = nullptr;
};

TEST_F(DailyRewardTest, ADayIsDueStrictlyAfterAWholeDay) {
  ASSERT_TRUE(Controller::IsDailyRewardEnabled());
  EXPECT_TRUE(controller->CanClaimReward()) << "the first claim is always due";
  EXPECT_EQ(controller->CurrentRewardIndex(), 0);
  ClaimToday();
  EXPECT_TRUE(Controller::HasClaimed(0));
  EXPECT_FALSE(controller->CanClaimReward());

  // Takes off the seconds that have already passed since the claim, so that exactly 86,400 have
  // elapsed. That is not yet enough; one second more is.
  After(Day - (Controller::CurrentTimestamp() - Stamp()));
  EXPECT_FALSE(controller->CanClaimReward());
  After(1);
  EXPECT_TRUE(controller->CanClaimReward());
  EXPECT_EQ(controller->CurrentRewardIndex(), 1);
}

TEST_F(DailyRewardTest, DaysLetPassAreMissedAndCanStillBeClaimed) {
  ClaimToday();
  After(Day + 10);
  ClaimToday();  // Day 2.
  // Three and a half days hold three whole ones, so the index moves from 1 to 4 and days 2 and 3
  // are left unclaimed.
  After(Day * 7 / 2);
  EXPECT_EQ(controller->CurrentRewardIndex(), 4);
  EXPECT_FALSE(Controller::HasClaimed(2));
  EXPECT_FALSE(Controller::HasClaimed(3));

  const int64_t stamp = Stamp();
  const int64_t keys = UserData::Keys();
  Controller::ClaimMissed(*controller->Rewards()[2], 2);
  EXPECT_TRUE(Controller::HasClaimed(2));
  EXPECT_GT(UserData::Keys(), keys);
  // A late claim pays and sets its flag, but leaves the stamp and the last index, so the current
  // day's timing does not move.
  EXPECT_EQ(Stamp(), stamp);
  EXPECT_EQ(SecurePrefs::GetInt(Controller::PrefsClaimedIndex), 1);
}

TEST_F(DailyRewardTest, TheCycleStartsAgainAfterItsLastDay) {
  SecurePrefs::SetInt(Controller::PrefsClaimedIndex, 5);
  SecurePrefs::SetBool("daily_reward_claimed_day_index_5", true);
  Controller::SetTimeStampToCurrent();
  After(2 * Day);
  // Index 5 is the last day, so the cycle begins again at 0, even though two days have passed. The
  // old flag is gone and the stamp has moved up to now.
  EXPECT_EQ(controller->CurrentRewardIndex(), 0);
  EXPECT_FALSE(Controller::HasClaimed(5));
  EXPECT_EQ(Stamp(), Controller::CurrentTimestamp());
}

TEST_F(DailyRewardTest, ABrokenSavedIndexIsKeptWithinTheCycle) {
  SecurePrefs::SetInt(Controller::PrefsClaimedIndex, -3);
  Controller::SetTimeStampToCurrent();
  const int today = controller->CurrentRewardIndex();
  EXPECT_GE(today, 0);
  EXPECT_LT(today, controller->DayCount());
  ClaimToday();
  EXPECT_EQ(SecurePrefs::GetInt(Controller::PrefsClaimedIndex), 0);
}

}  // namespace
}  // namespace peel
