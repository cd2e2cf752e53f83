#pragma once

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Knows which membership plan the player holds.
// Not yet built: the plans' timers, renewals and member-only books.
class MembershipController : public SceneSingleton<MembershipController> {
 public:
  /// The subscribed plan that was bought last.
  SubscriptionMembership LatestSubscriptionMembership() const {
    return SubscriptionMembership::NonMembership;
  }
  /// The best plan that is active.
  SubscriptionMembership HighestSubscriptionMembership() const {
    return SubscriptionMembership::NonMembership;
  }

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

  void OnDeleteAccount() {}

  Signal<> onSubscriptionExpired;
};

}  // namespace peel
