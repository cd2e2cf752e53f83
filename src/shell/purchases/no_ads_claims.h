#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/signal.h"

namespace peel {

/// Grants the rights to play without ads. The timed ones are end times on the server's clock.
class NoAdsClaims {
 public:
  static constexpr std::string_view PrefsHourlyRemoveAds = "hourly_remove_ads";
  static constexpr std::string_view PrefsStartNoAds = "start_no_ads";

  /// Grants the permanent right and saves, unless it is already held.
  void ClaimRemoveAdsReward();

  /// Adds to the paid time that is left, and saves.
  void ClaimHourlyRemoveAds(int hours);
  static void ClearHourlyRemoveAds();
  /// In seconds; 0 when there is none.
  static uint64_t HourlyRemoveAdsTimeLeft();

  /// Adds to the free time of a new game.
  static void ClaimStartNoAds(int hours);
  static uint64_t StartNoAdsTimeLeft();

  /// Whether paid time, free time or a membership keeps ads away now.
  static bool HasTimedRemoveAds();

  Signal<> onClaimRemoveAds;
  Signal<> onClaimHourlyRemoveAds;
};

}  // namespace peel
