#pragma once

#include <string>

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/json_reader.h"
#include "shell/ads/rewarded_completion.h"

namespace peel {

/// How features ask for rewarded videos and audio ads, and the milestone analytics.
// Not yet built: every operation here gives the neutral answer.
class AppAds {
 public:
  /// `onComplete` runs only for a video watched to its end.
  void ShowRewardedAd(const std::string& /*placement*/, RewardedCompletion /*onComplete*/) {}
  void ListenRewardedAd(AudioAdPlacement /*placement*/, Callback<> /*onComplete*/,
                        Callback<> /*onAdPlaybackCompleted*/, Callback<> onFailed) {
    onFailed();
  }
  AudioAdPlacement PlayingPlacement() const { return AudioAdPlacement::None; }
  void PauseAudioAd() {}
  void ResumeAudioAd() {}

  void TrackMilestoneLevelComplete() {}
  void TrackAnalyticsMissionComplete() {}

 protected:
  explicit AppAds(const JsonReader& /*app*/) {}

  /// Once, on the application's first frame: follows the count of placed stickers.
  void AttachMilestoneTracking() {}
  /// Each frame, late.
  void UpdateAudioAd() {}
};

}  // namespace peel
