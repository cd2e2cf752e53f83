#pragma once

#include <array>
#include <optional>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "platform/store.h"
#include "store/membership/subscription_timer.h"

namespace peel {

struct IAPPackSO;

/// Keeps the membership plans from the store's word on them, and drives a timer for each, which
/// turns the months of Silver and Gold into member-only books. It lives in "Main".
class MembershipController : public SceneSingleton<MembershipController> {
 public:
  MembershipController();

  /// The subscribed plan that was bought last.
  SubscriptionMembership LatestSubscriptionMembership() const { return latestSubscription; }
  /// The best plan that is active.
  SubscriptionMembership HighestSubscriptionMembership() const { return highestSubscription; }

  /// The store's word on a plan, while it says the plan is subscribed.
  const std::optional<SubscriptionInfo>& SubscriptionInfoOf(SubscriptionMembership plan) const;
  SubscriptionTimer& TimerOf(SubscriptionMembership plan);
  const SubscriptionTimer& TimerOf(SubscriptionMembership plan) const;

  /// Silver or Gold is active.
  bool IsMemberLevelActive() const;
  static bool IsSubscriptionEnabled();

  /// Whether the player holds any plan; false where there is no controller.
  static bool HasMembership() {
    const Ref<MembershipController> controller = Instance();
    return controller &&
           controller->HighestSubscriptionMembership() != SubscriptionMembership::NonMembership;
  }

  /// Whether the player holds one of the plans that bring books.
  static bool HasSilverOrGold() {
    const Ref<MembershipController> controller = Instance();
    return controller &&
           controller->HighestSubscriptionMembership() >= SubscriptionMembership::Silver;
  }

  void UpdateSubscriptionInfo();
  void UpdateHighestMembership();
  /// Counts the renewals of each plan and opens the books that they bring, once the store is up.
  void UpdateSubscriptionEffect();
  void OnSubscribed(const IAPPackSO& pack);
  void OnSubscriptionTimerExpired();
  void CheckMemberLevelUnlock();
  /// Opens up to `count` member-only books in order; answers how many it opened.
  int UseRenewalCountToUnlockLevel(int count);
  void RefreshOnMenu();
  void OnDeleteAccount();

  /// The timers count down only while the menu is open, or after a plan has been bought.
  void SetUpdateTimerEnabled(bool enabled) { updateTimerCounter = enabled; }
  bool IsUpdateTimerEnabled() const { return updateTimerCounter; }

  /// When a plan's period has ended.
  Signal<> onSubscriptionExpired;

 private:
  void OnStart() override;
  void Update() override;
  Routine StartUpRoutine();
  Routine SubscriptionEffectRoutine();
  Routine RefreshRoutine();
  void ForgetTrackedRenewalsOfLapsedPlans();
  void ReloadTimers();

  std::array<SubscriptionTimer, 3> timers;
  std::array<std::optional<SubscriptionInfo>, 3> infos;
  SubscriptionMembership latestSubscription = SubscriptionMembership::NonMembership;
  SubscriptionMembership highestSubscription = SubscriptionMembership::NonMembership;
  bool updateTimerCounter = false;
};

}  // namespace peel
