#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Opens and closes the window in which the no-ads bundle is on sale.
// Not yet built: the window, its cooldown and the record of a purchase.
class PrepaidNoAdsBundleController : public SceneSingleton<PrepaidNoAdsBundleController> {
 public:
  bool HasPurchasedNoAdsBundle() const { return false; }
  bool HasCooldown() const { return false; }
  bool IsInCooldown() const { return false; }
  uint64_t DurationTimeLeft() const { return 0; }
  uint64_t CooldownTimeLeft() const { return 0; }

  void SetHasPurchasedNoAdsBundle() {}
  void TriggerNoAdsBundlePurchasedEvent() {}
  void ResetNoAdsBundleEnabled() {}
  void SetupNoAdsBundleEnabled() {}

  Signal<> onNoAdsBundleDurationEnd;
  Signal<> onNoAdsBundleCooldownEnd;
};

}  // namespace peel
