#pragma once

#include "core/enums.h"
#include "engine/base/callback.h"

namespace peel {

struct AudioAd;
enum class AudioAdRequestResult;

/// The hub's one slot for an audio ad. While one plays, the music and the banner make way for it.
class HubAudioAds {
 public:
  using RequestCallback = Callback<AudioAdRequestResult, const AudioAd*>;

  /// Tries a skippable audio ad half a minute from now.
  void PollInterstitialAudioAd();
  void PlayInterstitialAudioAd();
  /// The same for a caller that follows the ad, and has itself tested the no-ads right.
  void PlayInterstitialAudioAd(Callback<> onStarted, RequestCallback onRequestCompleted,
                               Callback<> onCompleted);
  /// While the slot is taken, tells the player so and answers Failed.
  void PlayRewardedAudioAd(AudioAdPlacement placement, RequestCallback onComplete,
                           Callback<> onPlaybackCompleted);

  /// None unless an ad has time left.
  AudioAdPlacement PlayingPlacement() const;
  static void PauseAudioAd();
  static void ResumeAudioAd();

 protected:
  void SubscribeToAudioAds();
  /// Counts a finished interstitial; every so many of them are followed by an audio ad.
  void CountInterstitialForAudioAd();

 private:
  void Request(AudioAdPlacement placement);
  void OnRequestCompleted(AudioAdRequestResult result, const AudioAd* ad);
  void OnPlaybackStarted();
  void OnPlaybackCompleted();

  AudioAdPlacement audioAdPlacement = AudioAdPlacement::None;
  bool isRequestingAudioAd = false;
  int64_t interstitialCounterForAudioAd = 0;
  RequestCallback onAudioAdRequestCompleted;
  Callback<> onAdPlaybackStarted;
  Callback<> onAdPlaybackCompleted;
};

/// Tells the player that the ad they asked for cannot be had.
void ShowNoAdsAlert();

}  // namespace peel
