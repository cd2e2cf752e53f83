#pragma once

#include <functional>

#include "economy/reward_so.h"

/// Walks lists of rewards. Null entries are skipped.
namespace peel::RewardSOExtensions {

/// Takes a reward and the number of calls made before this one.
using RewardAction = std::function<void(const RewardSO& reward, int index)>;

/// Visits a bundle's own rewards.
void ForEach(const RewardBundleSO& bundle, const RewardAction& action);
/// Visits a list's rewards, with each bundle replaced by its own, one level deep.
void ForEach(const RewardList& rewards, const RewardAction& action);

bool HasHourlyRemoveAdsReward(const RewardList& rewards);

/// What claiming it pays: money counts in big numbers, and all else in small ones.
BigInteger PaidAmount(const RewardSO& reward);

/// The shared reward of one such power-up; null for None.
RewardPtr GetRewardSOFromPowerupType(PowerupType type);

}  // namespace peel::RewardSOExtensions
