#pragma once

#include <string>

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/json_reader.h"
#include "shell/ads/milestone_analytics.h"
#include "shell/ads/rewarded_completion.h"

namespace peel {

/// How features ask for rewarded videos and audio ads.
class AppAds : public MilestoneAnalytics {
 public:
  /// `onComplete` runs only for a video watched to its end. With no video, the player is told. It
  /// runs inside a grant: what it gives reaches the disk with the video's count in one save, and
  /// whatever should hear of it (a popup, a service, an event) goes through `Grant::AfterCommit`
  /// or a grant's `Then`, to follow that save.
  void ShowRewardedAd(const std::string& placement, RewardedCompletion onComplete) const;
  /// The same for a `pay` that tallies what it pays, as every reward's claim does: analytics then
  /// hear what the tally holds under the placement's name.
  void PayAfterRewardedAd(const std::string& placement, Callback<> pay) const;

  /// `onComplete` runs as the audio ad begins, `onFailed` when there is none.
  void ListenRewardedAd(AudioAdPlacement placement, Callback<> onComplete,
                        Callback<> onAdPlaybackCompleted, Callback<> onFailed);
  static void ListenInterstitialAd(Callback<> onAdPlaybackStarted, Callback<> onAdRequestSuccess,
                                   Callback<> onAdRequestFailed, Callback<> onAdPlaybackCompleted);

  static AudioAdPlacement PlayingPlacement();
  static void PauseAudioAd();
  static void ResumeAudioAd();
  static std::string_view AudioAdPlacementToString(AudioAdPlacement placement);

 protected:
  explicit AppAds(const JsonReader& app) : MilestoneAnalytics(app) {}

  /// Each frame, late: an audio ad that belongs to a level does not play on outside it.
  void UpdateAudioAd() const;

 private:
  AudioAdPlacement audioAdPlacement = AudioAdPlacement::None;
};

}  // namespace peel
