#pragma once

#include "core/enums.h"

namespace peel {

/// Which features are on. Every answer is read afresh from the remote variables and the save.
class FeatureFlags {
 public:
  /// Stays on for anyone who has ever been a member.
  static bool IsSubscriptionEnabled();
  static bool IsLinearFTUEEnabled();
  static bool IsBoosterPricingEnabled();
  static bool IsNoAdsBundleEnabled();
  static bool IsBookmarkEnabled();
  static bool IsInternetPopupEnabled();
  static bool IsPermanentNoAdsEnabled();
  static bool IsPremiumEnabled();
  static bool IsPremiumRVCashEnabled();

  static MetaIntroMode GetMetaIntroMode();
  static bool IsCityEnabled();
  static bool IsUseLinerLevelProgressionGacha();

  /// These two are off whatever their remote variables say. Only the test driver and tests turn
  /// the weekly tournaments on, through `weeklyLeaderboardSwitch`.
  static bool IsWeeklyLeaderboardEnabled() { return weeklyLeaderboardSwitch; }
  static bool IsCatLevelEnabled() { return false; }
  static inline bool weeklyLeaderboardSwitch = false;

  static bool DownloadEnabled() { return true; }
  static bool ForceRedirectToMenu() { return true; }
};

}  // namespace peel
