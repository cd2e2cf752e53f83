/*
 * Checks how a reward list is walked and searched: bundles are opened one level deep, and null
 * entries are passed over.
 */
#include "economy/reward_so_extensions.h"

#include <gmock/gmock.h>

namespace peel {
namespace {

TEST(RewardSOExtensionsTest, BundlesOpenOneLevelDeepUnderARunningIndex) {
  const auto plain = std::make_shared<RewardKeySO>();
  const auto inner = std::make_shared<RewardBundleSO>();
  const auto outer = std::make_shared<RewardBundleSO>();
  inner->rewards = {std::make_shared<RewardHourlyNoAdsSO>()};
  outer->rewards = {plain, inner};

  std::vector<const RewardSO*> visited;
  RewardSOExtensions::ForEach({plain, outer, nullptr, plain},
                              [&](const RewardSO& reward, int index) {
                                EXPECT_EQ(index, std::ssize(visited));
                                visited.push_back(&reward);
                              });
  // The outer bundle gives its two parts, with the inner bundle visited as itself and not opened.
  // The null takes no index, so four visits are numbered 0 to 3.
  EXPECT_THAT(visited, testing::ElementsAre(plain.get(), plain.get(), inner.get(), plain.get()));
  EXPECT_TRUE(RewardSOExtensions::HasHourlyRemoveAdsReward({nullptr, inner}));
  // The hourly reward lies two bundles down here, beyond the one level that is searched.
  EXPECT_FALSE(RewardSOExtensions::HasHourlyRemoveAdsReward({plain, outer}));
}

}  // namespace
}  // namespace peel
