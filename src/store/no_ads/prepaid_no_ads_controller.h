#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Follows the paid no-ads time and the 30-day product.
// Not yet built: the countdown, its notifications and the record of a 30-day purchase.
class PrepaidNoAdsController : public SceneSingleton<PrepaidNoAdsController> {
 public:
  bool HasPurchasedNoAds30D() const { return false; }
  void ResetHasPurchasedNoAds30D() {}
  void TriggerNoAds30DPurchasedEvent() {}

  Signal<> onNoAds30DPurchased;
  Signal<> onHourlyAdsExpired;
};

}  // namespace peel
