#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "shell/ads/rewarded_completion.h"

namespace peel {

/// The one facade over ad mediation and header bidding: loads ads, keeps the intervals between
/// them, and knows whether one owns the screen. Features go through the hub's entry points.
class AdManager {
 public:
  enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2, CrossPromo = 3, All = 4 };

  struct Pacing {
    int interstitialStartLevel = 0;
    int interstitialTimer = 0;    ///< Seconds since the last interstitial or app-open ad,
    int rvInterstitialTimer = 0;  ///< and since the last rewarded video.
  };

  AdManager() = delete;

  /// Forgets every unit, load and time, as at the start of the process.
  static void Reset();

  static void SetInterstitialAdUnit(std::string unit);
  static void SetRewardedAdUnit(std::string unit);
  static void SetBannerAdUnit(std::string unit);
  static const std::string& InterstitialAdUnit();
  static const std::string& RewardedAdUnit();
  static const std::string& BannerAdUnit();

  /// The header-bidding slots. A kind without one is loaded without an auction.
  static void SetAPSInterstitialAdUnit(std::string slot);
  static void SetAPSRewardedAdUnit(std::string slot);
  static void SetAPSBannerAdUnit(std::string slot);

  static void SetPacing(const Pacing& pacing);
  static const Pacing& GetPacing();
  /// Only logs: the floor test does not run on this platform.
  static void SetFloorInterEnabled(int mode);

  /// Each holds one callback, for the next show.
  static void SetRewardedAdCallback(RewardedCompletion callback);
  static void SetInterstitialAdCallback(Callback<> onClosed);
  static void SetInterstitialAdDisplayedCallback(Callback<> callback);
  static void SetInterstitialAdDisplayFailedCallback(Callback<> callback);

  /// Starts listening to the mediation service. Call it once, before that is initialised.
  static void RegisterMAXEvents();

  static void LoadAds(AdType type);
  static bool IsAdReady(AdType type);
  /// Does nothing unless the ad is ready. Only an interstitial minds the level.
  static void ShowAd(AdType type, const std::string& placement,
                     std::optional<int> level = std::nullopt);
  static void HideAd(AdType type);

  static bool HasInterstitialTimePassed();
  static bool HasRewardVideoTimePassed();
  static bool HasPassedMinLevel(int level);
  /// The first two seconds after launch, and after each full-screen ad.
  static bool IsInAdGracePeriod();

  /// Whether a full-screen ad, or the ad break before one, owns the screen.
  static bool IsWatchingAd();
  static void OverrideIsWatchingAd(bool isWatching);
  static DateTime LastWatchingAd();
  static void UpdateLastWatchingAd();

  static bool IsBannerAdLoaded();
  static bool IsBannerAdVisible();
  static bool IsBannerAdCanBeShown();
  static void OverrideBannerAdsCanBeShown(bool canBeShown);
  /// Negative until set: the whole screen.
  static float BannerWidth();
  static void SetBannerWidth(float width);
};

}  // namespace peel
