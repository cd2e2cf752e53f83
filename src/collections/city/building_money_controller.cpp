/*
 * Works out what stickers and money packs are worth to the player. The constructor reads the
 * growth steps and the packs, and a routine then settles the base pay of a sticker. Sticker pay
 * and pack amounts both pass through GetShopMoneyCalculatedFromNewBaseAmount, the one place where
 * growth by claimed city level is applied. Pack amounts go to the save and into the shared reward
 * objects, so they stay as they are until they are initialized again.
 */
#include "collections/city/building_money_controller.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"
#include "engine/routine/waits.h"
#include "shell/application/feature_flags.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

constexpr std::string_view PrefsClaimedRewardLevel = "claimed_reward_level_building";

SaveKey PackBaseAmountKey(int pack) { return SaveKey("money_pack_", pack, "_base_amount"); }
SaveKey PackAmountKey(int pack) { return SaveKey("money_pack_", pack, "_amount"); }

// A save from elsewhere may count cities that this version lacks.
int64_t GetClaimedRewardLevel() {
  if (!UserData::HasBuildingInfo()) return 0;
  return Clamp(UserData::LoadBuildingInfo().claimedCompletedLevelReward, 0,
               LevelMode::Building.Chapter().LevelCount());
}

}  // namespace

BuildingMoneyController::BuildingMoneyController(const JsonReader& data) {
  int64_t level = 0;
  for (const JsonReader& step : data["growth"].Items()) {
    // The level of the previous step is passed into this read, so the order of the steps in the
    // data matters.
    level = step["progressLevel"].Int64(level);
    moneyIncreasePercentageData.push_back({level, step["increasePercentage"].Float(0, 100)});
  }
  if (moneyIncreasePercentageData.empty()) data["growth"].Fail("must have a step");

  for (const JsonReader& pack : data["packs"].Items()) {
    auto money =
        std::dynamic_pointer_cast<RewardMoneySO>(RewardLibrary::Get().Read(pack["reward"]));
    // The cast gives null for a reward of another kind, which has no money amount to set later.
    if (!money) pack["reward"].Fail("must be a money reward");
    moneyPacksRewardData.push_back({std::move(money), pack["baseAmount"].Int64(1)});
  }
}

Routine BuildingMoneyController::SettleBaseMoney() {
  const auto isConfigured = [] { return PermanentNoAdsController::Instance()->HasInitialized(); };
  // Pay leaves 0 for 10 as soon as either side is done, so a player without a connection is not
  // kept waiting for it.
  co_await WaitUntil([&] { return isConfigured() || BalancyManager::Instance()->IsTimedOut(); });
  baseMoney = BaseMoneyDefault;

  // Live-ops may still come up after its time-out.
  co_await WaitUntil(isConfigured);
  // Both conditions raise the pay from 10 to 50. If configuration never arrives, the routine stays
  // at the wait above and the pay remains 10.
  if (PermanentNoAdsController::Instance()->IsEnabledOnStart() &&
      FeatureFlags::IsPremiumEnabled()) {
    baseMoney = BaseMoneyPermanentNoAds;
  }
}

BigInteger BuildingMoneyController::GetCurrentReplayMoney() const {
  // The share is taken after growth, so replays grow with the claimed cities too.
  return ShareOfMoney(GetCurrentMoney(), ReplayLevelMoneyPercentage);
}

bool BuildingMoneyController::IsMoneyLevelMode(const LevelMode& mode) {
  if (mode == LevelMode::Premium) return UserData::IsLinearFtueEnabled();
  return mode == LevelMode::Normal || mode == LevelMode::Hard;
}

BigInteger BuildingMoneyController::GetShopMoneyCalculatedFromNewBaseAmount(
    int64_t baseAmount) const {
  // The linear flow skips growth: a base of 50 stays 50 whatever level has been claimed.
  if (UserData::IsLinearFtueEnabled()) return baseAmount;
  return GrowMoney(baseAmount, GetClaimedRewardLevel(), moneyIncreasePercentageData);
}

void BuildingMoneyController::InitializeMoneyPacksReward() const {
  int number = 0;
  for (const MoneyPackRewardData& pack : moneyPacksRewardData) {
    const BigInteger amount = GetShopMoneyCalculatedFromNewBaseAmount(pack.baseAmount);
    // Packs are numbered from 1 in the save keys, and ReinitializeMoneyPacksReward must count the
    // same way.
    ++number;
    SecurePrefs::SetBigInteger(PackBaseAmountKey(number), pack.baseAmount);
    SecurePrefs::SetBigInteger(PackAmountKey(number), amount);
    pack.rewardMoneySO->SetBigIntegerAmount(amount);
  }
  SecurePrefs::SetLong(PrefsClaimedRewardLevel, GetClaimedRewardLevel());
}

void BuildingMoneyController::ReinitializeMoneyPacksReward() const {
  for (int number = 1; number <= std::ssize(moneyPacksRewardData); ++number) {
    SecurePrefs::DeleteKey(PackBaseAmountKey(number));
    SecurePrefs::DeleteKey(PackAmountKey(number));
  }
  InitializeMoneyPacksReward();
}

void AddCityMoneyToMain(Node& root) {
  root.AddChild("BuildingMoneyController")
      .Add<BuildingMoneyController>(JsonReader::LoadContent("city/money.json"));
}

}  // namespace peel
