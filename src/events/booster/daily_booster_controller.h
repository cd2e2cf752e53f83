#pragma once

#include <cstdint>
#include <string>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/routine/task.h"

namespace peel {

class JsonReader;
struct Product;

/// Gives members one set of rewards for every whole server day, at the next menu start; buying a
/// membership gives the first set at once. Every plan gets the same set.
class DailyBoosterController : public SceneSingleton<DailyBoosterController> {
 public:
  static constexpr std::string_view PrefsClaimedTimestamp = "daily_subscription_reward_claimed_ts";

  /// Reads "rewards", where a card pack would grant nothing and is refused.
  explicit DailyBoosterController(const JsonReader& data);

  /// The server's clock, in seconds since 1970.
  static int64_t CurrentTimestamp();
  static int64_t LastClaimedTimestamp();
  static bool IsAnySubscriptionActive();

  /// At the menu's start, once the store has said which plan the player holds.
  void TryClaimReward();
  /// Starts a member's count of days, unless it has started already.
  static void SetSubscribedClaimedTimestamp();
  void OnSubscriptionPurchase(const Product& product, const std::string& purchaseLocation);

  const RewardList& Rewards() const { return rewards; }

 private:
  void OnStart() override;
  Routine ClaimWhenStoreIsUpRoutine();
  /// Pays the set and stores the stamp in one save; the popup only shows them afterwards, in the
  /// menu in its turn among the popups that it opens by itself.
  void Pay(RewardList set) const;

  RewardList rewards;
};

}  // namespace peel
