#pragma once

#include <functional>

#include "economy/reward_so.h"

/// Walks lists of rewards. Null entries are skipped.
// Not yet built: GetRewardSOFromPowerupType, which answers the application's power-up rewards.
namespace peel::RewardSOExtensions {

/// Takes a reward and the number of calls made before this one.
using RewardAction = std::function<void(const RewardSO& reward, int index)>;

/// Visits a bundle's own rewards.
void ForEach(const RewardBundleSO& bundle, const RewardAction& action);
/// Visits a list's rewards, with each bundle replaced by its own, one level deep.
void ForEach(const RewardList& rewards, const RewardAction& action);

bool HasHourlyRemoveAdsReward(const RewardList& rewards);

}  // namespace peel::RewardSOExtensions
