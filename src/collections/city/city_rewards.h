#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/reward_so.h"

namespace peel {

class JsonReader;
struct GachaPackSO;

/// What finishing one city pays: each reward as many times as its count, in order.
struct CityCompletionReward {
  struct Reward {
    RewardPtr reward;
    int count = 1;
  };
  std::vector<Reward> rewards;

  /// Fresh copies, each multiplied by its count.
  RewardList Poll() const;
  /// The card pack that the entry consists of, or null when it holds none.
  const GachaPackSO* Pack() const;
};

/// The rewards of the city, for each of the cities that the linear flow has. Read from
/// "city/rewards.json", which is refused unless every list that holds a card pack holds only that
/// pack, once; the linear flow's first city pays a pack, so that it gives the first nine cards; the
/// other road's rewards hold none; and the early city's first buildings pay power-ups, its later
/// ones packs and its first completion a pack.
struct CityRewards {
  static constexpr int Cities = 5;
  static constexpr std::string_view File = "city/rewards.json";

  std::array<CityCompletionReward, Cities> linearCityCompletionRewards;
  std::array<const GachaPackSO*, Cities> linearBuildingCompletionRewards{};
  /// Outside the linear flow: the first or the second, and then the third.
  std::array<RewardPtr, 3> rewards;

  std::array<RewardPtr, Cities> earlyBuildingCompletionRewards;
  std::array<CityCompletionReward, Cities> earlyCityCompletionRewards;
  std::string earlyBuildingCompletionRewardIcon;

  static CityRewards Read(const JsonReader& data);
  /// That of the game's content, read on first use.
  static const CityRewards& Get();
};

}  // namespace peel
