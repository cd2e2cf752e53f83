#pragma once

#include <memory>
#include <vector>

namespace peel {

/// Something that the player can be given.
// Not yet built: amounts, icons, claiming and the other kinds of reward.
class RewardSO {
 public:
  virtual ~RewardSO() = default;
};

using RewardList = std::vector<std::shared_ptr<const RewardSO>>;

/// Several rewards given as one.
class RewardBundleSO : public RewardSO {
 public:
  RewardList rewards;
};

/// Some hours without ads.
class RewardHourlyNoAdsSO : public RewardSO {};

}  // namespace peel
