/*
 * Flattens bundles and lists into numbered visits, on which the ad check is built, and answers two
 * lookups: what a reward pays, and which shared reward belongs to a power-up type.
 */
#include "economy/reward_so_extensions.h"

#include "economy/reward_library.h"

namespace peel::RewardSOExtensions {

void ForEach(const RewardBundleSO& bundle, const RewardAction& action) {
  int index = 0;
  for (const auto& reward : bundle.rewards) {
    if (reward) action(*reward, index++);
  }
}

void ForEach(const RewardList& rewards, const RewardAction& action) {
  int index = 0;
  for (const auto& reward : rewards) {
    if (const auto* bundle = dynamic_cast<const RewardBundleSO*>(reward.get())) {
      // The child's own index is dropped for the list's running one: a key, a bundle of two and a
      // crown are numbered 0, 1, 2 and 3. A bundle inside a bundle reaches the action whole.
      ForEach(*bundle, [&](const RewardSO& child, int) { action(child, index++); });
    } else if (reward) {
      action(*reward, index++);
    }
  }
}

bool HasHourlyRemoveAdsReward(const RewardList& rewards) {
  bool isFound = false;
  ForEach(rewards, [&](const RewardSO& reward, int) {
    if (dynamic_cast<const RewardHourlyNoAdsSO*>(&reward)) isFound = true;
  });
  return isFound;
}

BigInteger PaidAmount(const RewardSO& reward) {
  return reward.As<RewardMoneySO>() ? reward.BigIntegerAmount() : BigInteger(reward.Amount());
}

RewardPtr GetRewardSOFromPowerupType(PowerupType type) {
  if (type == PowerupType::None) return nullptr;
  return RewardLibrary::Get().Named("reward" + std::string(ToString(type)));
}

}  // namespace peel::RewardSOExtensions
