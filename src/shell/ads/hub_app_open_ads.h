#pragma once

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace peel {

/// The hub's rules for when launching the app, or coming back to it, earns an ad.
class HubAppOpenAds {
 public:
  static constexpr std::string_view PrefsInterOpenLastShownUtc = "inter_open_last_shown_utc";

  /// The zero date when there has never been one.
  static DateTime LastShownInterOpenAd();
  static int64_t SecondsSinceInterOpenAd();
  /// While true, the features that show interstitials hold back.
  static bool IsInterAdUnitCooldown();
  /// Pulls the stamp back to now, should the device's clock have been set back.
  static void ValidateLastInterOpenAdShown();

  void ShowInterOpenAd(bool coldStart);

  /// Raised around a warm-start app-open ad.
  Signal<bool /*show*/> onShouldShowInterOpenPreloader;

 protected:
  /// Each frame; it decides once, when the services are up.
  void CheckColdStart();
  void NotePause();
  void CheckWarmStart();

 private:
  void SetShowing(bool isShowing, bool coldStart);

  DateTime appPausedTimestamp;
  bool hasCheckAppOpenColdStart = false;
  bool hasShownInterOpenAdAtLaunch = false;
  bool isShowingInterOpen = false;
};

}  // namespace peel
