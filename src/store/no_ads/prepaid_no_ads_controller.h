#pragma once

#include <cstdint>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Follows the paid no-ads time until it runs out, and keeps the record of a 30-day purchase.
class PrepaidNoAdsController : public SceneSingleton<PrepaidNoAdsController> {
 public:
  static constexpr std::string_view PrefsHasPurchased30D = "has_purchased_no_ads_30d";

  bool HasPurchasedNoAds30D() const;
  void ResetHasPurchasedNoAds30D();
  void TriggerNoAds30DPurchasedEvent();
  /// Follows the paid time afresh.
  void HandleHourlyRemoveAdsTimeLeftExpired();

  Signal<> onNoAds30DPurchased;
  /// Raised once the paid time is over, also when there was none at start.
  Signal<> onHourlyAdsExpired;

 private:
  void OnStart() override;
  void OnMembershipEnded() const;
  Routine WatchRoutine();

  RoutineHandle watcher;
};

}  // namespace peel
