#pragma once

#include <vector>

#include "economy/reward_so.h"

namespace peel {

class JsonReader;

/// The ten milestone rewards of an event's book. The fourth and the tenth are time without ads, so
/// they give way to others for a player who sees no ads anyway.
class EventRewards {
 public:
  static constexpr int MilestoneCount = 10;

  const RewardList& Rewards() const { return rewards; }
  /// The ones to use in the linear first-time flow.
  const RewardList& RewardsLinearFtue() const { return rewardsLinearFtue; }

  void ChangeTemporaryNoAdsRewards();
  void RevertTemporaryNoAdsRewards();

 protected:
  explicit EventRewards(const JsonReader& milestones);

  /// How many stickers reach each milestone of a book with `stickerCount` of them.
  std::vector<int> TargetPointsOf(int stickerCount) const;

 private:
  RewardList rewards;
  RewardList rewardsLinearFtue;
  std::vector<int> targetPercents;
  RewardPtr defaultReward4;
  RewardPtr defaultReward10;
  RewardPtr reward4Replacement;
  RewardPtr reward10Replacement;
  RewardPtr reward10ReplacementLinearFtue;
};

}  // namespace peel
