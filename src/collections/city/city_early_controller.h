#pragma once

#include <string>
#include <vector>

#include "collections/city/city_rewards.h"
#include "collections/city/upgrade_costs.h"
#include "core/framework/scene_singleton.h"

namespace peel {

/// Paces the meta game for players who meet the city before the cards: their building costs, what
/// their buildings and cities pay, and when the card packs open to them. It lives in "Main".
class CityEarlyController : public SceneSingleton<CityEarlyController> {
 public:
  static constexpr int CityCompletedLevelToUnlockGacha = 1;

  /// `costs` is the table of building costs, whose "earlyStickersUpgradeCost" this reads.
  CityEarlyController(const JsonReader& costs, const CityRewards& rewards);

  /// Whether the card packs are open to such a player: a card has been collected, or a city
  /// finished.
  static bool IsGachaUnlocked();
  /// Cards were collected while no city is finished.
  static bool IsGachaUnlockedWithoutCompletingBucketRequirement();

  /// One entry for each city, from the first.
  const std::vector<StickerBuildingUpgradeCost>& StickersUpgradeCost() const {
    return stickersUpgradeCost;
  }
  const std::array<RewardPtr, CityRewards::Cities>& BuildingCompletionsReward() const {
    return rewards.earlyBuildingCompletionRewards;
  }
  const std::array<CityCompletionReward, CityRewards::Cities>& CityCompletionsReward() const {
    return rewards.earlyCityCompletionRewards;
  }
  /// The sprite path of what the first city's buildings pay.
  const std::string& SpriteBuildingCompletionReward() const {
    return rewards.earlyBuildingCompletionRewardIcon;
  }

 private:
  std::vector<StickerBuildingUpgradeCost> stickersUpgradeCost;
  const CityRewards& rewards;
};

}  // namespace peel
