#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "events/booster/daily_booster_controller.h"
#include "events/timed_event.h"
#include "store/packs/store_packs.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

constexpr std::string_view Stamp = DailyBoosterController::PrefsClaimedTimestamp;
// The set of content/events/daily_booster.json pays this many keys a day.
constexpr int64_t KeysADay = 10;

class DailyBoosterTest : public PurchaseTest {
 protected:
  void SetUp() override { Boot(Delivering(R"("subscriptionEnabled": 1)")); }

  void AfterHours(double hours) {
    services->GetServerClock().Shift(TimeSpan::FromHours(hours));
    DailyBoosterController::Instance()->TryClaimReward();
    RunSeconds(1);
    if (const auto popup = RewardPopupController::Instance()) popup->Hide();
    RunSeconds(1);
  }

  /// Buys a plan, and answers the keys that the booster paid on top of the plan's own.
  int64_t BuyPlan(std::string_view id) {
    int64_t planKeys = 0;
    for (const IAPPackSO* pack : StorePacks::Get().subscriptionPacks) {
      if (pack->id != id) continue;
      for (const RewardPtr& reward : pack->RewardBundle()->rewards) {
        if (reward->As<RewardKeySO>()) planKeys += reward->Amount();
      }
    }
    const int64_t before = UserData::Keys();
    Buy(id);
    if (const auto popup = RewardPopupController::Instance()) popup->Hide();
    RunSeconds(1);
    return UserData::Keys() - before - planKeys;
  }
};

TEST_F(DailyBoosterTest, PaysEveryWholeDayOnceAndNothingForAChangeOfPlan) {
  AfterHours(30);
  EXPECT_FALSE(SecurePrefs::HasKey(Stamp)) << "not a member yet";

  EXPECT_EQ(BuyPlan("sub.weekly"), KeysADay);
  const int64_t before = UserData::Keys() - KeysADay;
  const int64_t joined = SecurePrefs::GetLong(Stamp);
  EXPECT_NEAR(joined, TimedEvent::ServerDate().UnixSeconds(), 5);

  AfterHours(23);
  EXPECT_EQ(UserData::Keys(), before + KeysADay);
  EXPECT_EQ(SecurePrefs::GetLong(Stamp), joined);

  AfterHours(26);
  EXPECT_EQ(UserData::Keys(), before + 3 * KeysADay) << "two whole days in one popup";
  // The next day counts from this grant, not from the whole days that it paid.
  EXPECT_GT(SecurePrefs::GetLong(Stamp), joined + 49 * 3600);

  EXPECT_EQ(BuyPlan("sub.gold"), 0);
}

}  // namespace
}  // namespace peel
