#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/json_reader.h"
#include "engine/base/signal.h"

namespace peel {

/// The hub's share of advertising: its entry points, their pacing, and audio ads.
// Not yet built: every operation here gives the neutral answer.
class HubAds {
 public:
  void ShowInterstitialAd(int /*level*/, const std::string& /*placement*/,
                          Callback<> /*onDisplayed*/, Callback<> /*onDisplayFailed*/,
                          Callback<> /*onComplete*/, bool /*isPollInterstitialAudioAd*/) {}
  bool IsInterstitialAdAvailable() const { return false; }
  bool IsRewardedAdAvailable() const { return false; }
  bool IsInterAdUnitCooldown() const { return false; }

  void ApplyDefaultAdProviderSettings() {}
  void UpdateInterstitialStartTimer() {}
  void ShowBanner(const std::string& /*placement*/) {}
  void HideBanner(const std::string& /*placement*/) {}

  /// Raised around a warm-start app-open ad.
  Signal<bool /*show*/> onShouldShowInterOpenPreloader;

 protected:
  friend class SdkStartup;

  explicit HubAds(const JsonReader& /*hub*/) {}

  // The hub's life, in the order that it calls them.

  /// Before the save is loaded: clears `forceAds` and hands the ad managers their units.
  void AssignAdUnits() {}
  /// The thirteen pacing variables, with the defaults of the configuration.
  void RegisterAdRemoteVars() {}
  /// On the very first run only.
  void SeedInterstitialStartTimer() {}
  /// Has the ad manager listen to the mediation service, and answers the units to start it with.
  std::vector<std::string> PrepareAdMediation() { return {}; }
  void SubscribeToAudioAds() {}
  /// Each frame: the start countdown, or the one-time ad start.
  void UpdateAdStart() {}
  /// Each frame, afterwards: the cold-start check, then the banner's padding.
  void UpdateAdDisplay() {}
  /// Just before each save.
  void StoreInterstitialStartTimer() {}
  /// After the pause's save: notes the time and stops the banner's refresh.
  void PauseAds() {}
  /// Clears the watching mark, applies the warm-start rule and restarts the banner's refresh.
  void ResumeAds() {}
};

}  // namespace peel
