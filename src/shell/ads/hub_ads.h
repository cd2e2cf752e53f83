#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/ads/ad_remote_vars.h"
#include "shell/ads/hub_app_open_ads.h"
#include "shell/ads/hub_audio_ads.h"
#include "shell/ads/rewarded_completion.h"

namespace peel {

class JsonReader;
struct AdSettings;

/// The hub's share of advertising: the entry points for videos and the banner, the first ads of a
/// run, and the quiet time that a new player gets before any interstitial.
class HubAds : public AdRemoteVars, public HubAppOpenAds, public HubAudioAds {
 public:
  static constexpr std::string_view PrefsInterstitialStartTimer = "interstitial_start_timer";

  /// When the ad manager refuses, none of the callbacks runs.
  void ShowInterstitialAd(int level, const std::string& placement, Callback<> onDisplayed,
                          Callback<> onDisplayFailed, Callback<> onComplete,
                          bool isPollInterstitialAudioAd);
  /// Features use AppController's, which counts the video and speaks up when there is none.
  static void ShowRewardedAd(const std::string& placement, RewardedCompletion onComplete);
  bool IsInterstitialAdAvailable() const;
  static bool IsRewardedAdAvailable();

  /// Hands the ad manager the pacing of the remote variables.
  static void ApplyDefaultAdProviderSettings();
  /// Takes up the start countdown from the save, once live-ops has said how long a new one is.
  void UpdateInterstitialStartTimer();

  static void ShowBanner(const std::string& placement);
  static void HideBanner(const std::string& placement);
  static void ShowMediationDebugger(float delay);

  /// A switch of the developer panel.
  bool forceAds = false;

 protected:
  friend class SdkStartup;

  explicit HubAds(const JsonReader& hub);

  // The hub's life, in the order that it calls them.

  /// Before the save is loaded: hands the ad managers their units.
  void AssignAdUnits();
  /// The pacing variables, with the defaults of the configuration.
  void RegisterAdRemoteVars() const;
  /// On the very first run only.
  void SeedInterstitialStartTimer();
  /// Has the ad manager listen to the mediation service, and answers the units to start it with.
  static std::vector<std::string> PrepareAdMediation();
  /// Each frame: the start countdown, or the one-time ad start.
  void UpdateAdStart();
  /// Each frame, afterwards: the cold-start check, then the banner's padding.
  void UpdateAdDisplay();
  /// Just before each save, once this run has loaded the countdown: until live-ops answers, the
  /// stored grace is all there is of it.
  void StoreInterstitialStartTimer() const;
  /// After the pause's save: notes the time and stops the banner's refresh.
  void PauseAds();
  /// Clears the watching mark, applies the warm-start rule and restarts the banner's refresh.
  void ResumeAds();

 private:
  void StartAds();
  void ApplyFloorTest() const;

  std::shared_ptr<const AdSettings> adSettings;
  float interstitialStartTimerCounter = 0;
  bool hasLoadedInterstitialStartTimer = false;
  bool isAdAndCoreSdkReady = false;
};

}  // namespace peel
