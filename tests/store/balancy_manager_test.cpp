/*
 * Drives the live-ops manager through its start, a failed start and a profile reset, and checks
 * what reaches remote variables, features and journals. Launch stops early enough for a test to
 * take a snapshot or break the service before RunUntilUncovered carries the start on; Boot is used
 * where the start itself is not in question. Profile and manager are shared state, read through
 * static calls.
 */
#include "store/live_ops/balancy_manager.h"

#include <gmock/gmock.h>

#include "core/save/remote_vars.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_profile.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class BalancyManagerTest : public PurchaseTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }
};

TEST_F(BalancyManagerTest, TheDefaultRecordChangesNoRemoteVariable) {
  Launch();
  std::map<std::string_view, std::string> defaults;
  for (const GameConfigurationField& field : GameConfigurationFields()) {
    // Fields that are not copied are left out. The snapshot must be taken before the start goes
    // on, while the variables still hold their own defaults.
    if (field.isCopied) defaults[field.id] = RemoteVars::Get<std::string>(field.id);
  }
  RunUntilUncovered();
  ASSERT_TRUE(Manager().HasInitialized());
  for (const auto& [id, value] : defaults) EXPECT_EQ(RemoteVars::Get<std::string>(id), value) << id;
}

TEST_F(BalancyManagerTest, TheRecordIsTakenOverAndTheFeaturesFollow) {
  Boot(Delivering(
      R"("noAdsPricing": 1, "floorInterEnabled": 1, "subscriptionDisplayAfterAD": "2,5")"));
  // Sent as 1 but still read as 0: this field does not pass from the record into the remote
  // variables.
  EXPECT_EQ(RemoteVars::Get<int>("floorInterEnabled"), 0);
  EXPECT_EQ(AppController::Instance()->PrepaidNoAdsId(), ProductIdOf("noads.30d.b"));
  EXPECT_THAT(AppController::Instance()->ParsedSubscriptionDisplayAfterAd(),
              testing::ElementsAre(2, 5));
  EXPECT_TRUE(Manager().HasForceSetStartNoAds());

  const std::vector<JsonReader> cohorts = Journaled("analytics", "ab_cohort");
  ASSERT_EQ(cohorts.size(), 1u);
  EXPECT_EQ(cohorts[0]["experiment_name"].Text(), "baseline");
}

TEST_F(BalancyManagerTest, AFailedStartIsReportedAndALateOneStillCounts) {
  Launch();
  // Set between launch and the rest of the start, so that the start itself meets the failing
  // service.
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  EXPECT_TRUE(Manager().IsTimedOut());
  EXPECT_FALSE(Manager().HasInitialized());
  EXPECT_THAT(
      Journaled("analytics", "error").at(0).Dump(),
      testing::AllOf(testing::HasSubstr("balancy_init_error"), testing::HasSubstr("timeout")));

  // Bought while the manager is not initialized. The purchase has to be kept until the late start,
  // then marked in the profile and reported once.
  Buy("bundle.remove.ads.b");
  services->SetMode("liveops", "ok");
  RunSeconds(1);
  EXPECT_TRUE(Manager().HasInitialized());
  EXPECT_TRUE(Manager().GetProfile()->payments.isNoAdsPurchased);
  const std::vector<JsonReader> payments = Journaled("liveops", "payment");
  ASSERT_EQ(payments.size(), 1u);
  // The payment carries the id of the plain pack, although its b variant was bought.
  EXPECT_EQ(payments[0]["product"].Text(), ProductIdOf("bundle.remove.ads"));
}

TEST_F(BalancyManagerTest, SpentKeysFillTheCurrentOfferUntilTheProfileIsReset) {
  Boot();
  BalancyProfile::SetLevel(5);
  RunFrames();
  // Level 5 brings the offer up after some frames; value() throws if there is none.
  const OfferGroupInfo offer = Manager().OfferGroupService().CurrentOfferGroupInfo().value();
  UserData::ConsumeKeys(10);
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 10);
  LiveOps::Get().ReportSoftPurchase(offer, offer.group->storeItems[0]);
  EXPECT_EQ(BalancyManager::GetListOfBalancyClaimedPurchases(),
            "Dad Eduvodi (TLE / Collection Event)\nStore Item - 1 is Claimed\n");

  Manager().ResetProfile();
  // The reset clears the initialized state at once, and the manager comes back while time runs.
  // The new profile has neither an offer nor the 10 keys collected before.
  EXPECT_FALSE(Manager().HasInitialized());
  RunSeconds(1);
  EXPECT_TRUE(Manager().HasInitialized());
  EXPECT_FALSE(Manager().OfferGroupService().CurrentOfferGroupInfo());
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 0);
}

}  // namespace
}  // namespace peel
