#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "collections/city/money_growth.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class JsonReader;
class LevelMode;
class RewardMoneySO;

/// How much money a sticker pays and a money pack holds. Both grow with the cities that the player
/// has claimed, except in the linear first-time flow.
class BuildingMoneyController : public SceneSingleton<BuildingMoneyController> {
 public:
  static constexpr int64_t BaseMoneyDefault = 10;
  static constexpr int64_t BaseMoneyPermanentNoAds = 50;
  static constexpr float ReplayLevelMoneyPercentage = 0.1f;

  explicit BuildingMoneyController(const JsonReader& data);

  /// What one sticker pays in a first play, and in a replay. Both are 0 until live-ops is up or has
  /// timed out.
  BigInteger GetCurrentMoney() const { return GetShopMoneyCalculatedFromNewBaseAmount(baseMoney); }
  BigInteger GetCurrentReplayMoney() const;
  /// Whether stickers pay at all in books of that mode.
  static bool IsMoneyLevelMode(const LevelMode& mode);

  /// What a base amount is worth to this player.
  BigInteger GetShopMoneyCalculatedFromNewBaseAmount(int64_t baseAmount) const;

  /// Sets the shared reward of each money pack to what it is worth now.
  void InitializeMoneyPacksReward() const;
  /// The same, after deleting the amounts noted in the save.
  void ReinitializeMoneyPacksReward() const;

 protected:
  void OnStart() override { StartRoutine(SettleBaseMoney()); }

 private:
  struct MoneyPackRewardData {
    std::shared_ptr<RewardMoneySO> rewardMoneySO;
    int64_t baseAmount = 0;
  };

  Routine SettleBaseMoney();

  int64_t baseMoney = 0;
  std::vector<MoneyIncreasePercentage> moneyIncreasePercentageData;
  std::vector<MoneyPackRewardData> moneyPacksRewardData;
};

void AddCityMoneyToMain(Node& root);

}  // namespace peel
