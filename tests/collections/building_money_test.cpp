/*
 * Checks what a placed sticker pays and how that pay and the money packs grow from city to city.
 * The growth formula is tested on its own with small tables, and the controller is then tested on
 * a started game with different deliveries and flows. The controller tests need a Boot or Launch
 * before they ask for the controller.
 */
#include "collections/city/building_money_controller.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

TEST(MoneyGrowthTest, EachCityAddsARoundedShareAndMovesAtMostOneStep) {
  // Rounding happens at each city, not once at the end: 15 + 1.5 gives 17. In the second list 11 +
  // 2.2 gives 13 and 13 + 2.6 gives 16, so the share listed for 3 already applies on the way to
  // city 2. The third goes 10, 20, 60, taking its shares one after another.
  const struct {
    std::vector<MoneyIncreasePercentage> steps;
    std::vector<int> amounts;
  } cases[] = {
      {{{1, 0.1f}}, {10, 11, 12, 13, 14, 15, 17}},
      {{{1, 0.1f}, {3, 0.2f}}, {10, 11, 13, 16}},
      {{{0, 0.1f}, {1, 1}, {2, 2}}, {10, 20, 60}},
  };
  for (const auto& [steps, amounts] : cases) {
    for (size_t city = 0; city < amounts.size(); ++city) {
      EXPECT_EQ(GrowMoney(10, static_cast<int64_t>(city), steps).ToInt(), amounts[city]);
    }
  }
}

using CityMoneyTest = PurchaseTest;

const BuildingMoneyController& City() { return *BuildingMoneyController::Instance(); }

TEST_F(CityMoneyTest, PremiumAloneDoesNotRaiseThePay) {
  Boot(Delivering(R"("premiumEnabled": 1, "permanentNoAdsEnabled": 0)"));
  EXPECT_EQ(City().GetCurrentMoney().ToInt(), 10);
  EXPECT_EQ(City().GetCurrentReplayMoney().ToInt(), 1);
}

TEST_F(CityMoneyTest, PremiumWithPermanentNoAdsDoes) {
  Boot(Delivering(R"("premiumEnabled": 1, "permanentNoAdsEnabled": 1)"));
  EXPECT_EQ(City().GetCurrentMoney().ToInt(), 50);
}

TEST_F(CityMoneyTest, AStickerPaysEvenIfLiveOpsNeverStarts) {
  Launch();
  // The mode is set between the launch and the wait, so the start has to finish with live ops
  // failing.
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  EXPECT_EQ(City().GetCurrentMoney().ToInt(), 10);
}

TEST_F(CityMoneyTest, StickersAndPacksGrowWithClaimedCitiesExceptInTheLinearFlow) {
  Boot();
  LevelMode::Building.AssignChapter({.levelCount = 2});
  BuildingInfo info;
  // An absurd count must be held to the chapter's two cities, which the last check reads back from
  // the save.
  info.claimedCompletedLevelReward = INT64_MAX;
  UserData::SaveLevelBuilding(info);
  const auto pack = [] {
    // The pack amounts are worked out here, so each change of flow needs a new call before the
    // amount is read.
    City().ReinitializeMoneyPacksReward();
    return RewardLibrary::Get().Named("moneyPack1")->BigIntegerAmount();
  };

  UserData::Hooks().isLinearFtueEnabled = [] { return true; };
  const BigInteger base = pack();
  EXPECT_EQ(base, SecurePrefs::GetBigInteger("money_pack_1_base_amount"));
  EXPECT_EQ(City().GetCurrentMoney().ToInt(), 10);

  UserData::Hooks().isLinearFtueEnabled = [] { return false; };
  EXPECT_GT(pack(), base);
  EXPECT_GT(City().GetCurrentMoney().ToInt(), 10);
  EXPECT_EQ(SecurePrefs::GetLong("claimed_reward_level_building"), 2);
}

}  // namespace
}  // namespace peel
