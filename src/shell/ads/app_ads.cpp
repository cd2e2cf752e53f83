/*
 * Wraps the hub's ads for features, adding the player's rewards, the "no ads" alert and analytics.
 * A rewarded video passes through two layers: PayAfterRewardedAd turns a plain payer into one that
 * reports its tally, and ShowRewardedAd puts that payer and the video's count into one grant.
 * Audio ads pass through the Listen methods, which split the request's result into success and
 * failure. The last rewarded audio placement is kept, so that the frame update can pause an ad
 * whose level is gone.
 */
#include "shell/ads/app_ads.h"

#include <cctype>
#include <memory>

#include "ads/ad_reports.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "platform/audio_ads.h"
#include "platform/orvo_analytics.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

// The placement is the lowercased network name with a suffix, while the network itself is reported
// as it came: "ABC" gives "abc_interstitial" and "ABC".
void ReportAudioInterstitial() {
  const std::string network = AudioAds::Get().NetworkName();
  std::string placement = network + "_interstitial";
  // std::tolower is undefined for negative values, so each char goes through unsigned char first.
  for (char& letter : placement)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  OrvoAnalytics::InterstitialShow(placement, network);
}

}  // namespace

void AppAds::ShowRewardedAd(const std::string& placement, RewardedCompletion onComplete) const {
  if (!TibController::IsRewardedAdAvailable()) return ShowNoAdsAlert();
  // The video's count and what it pays reach the disk in one save, before the ad manager reports
  // the tally and before any popup, service or event of the payer's hears of it.
  const auto countAndPay = [this, placement, onComplete] {
    std::optional<AnalyticsReward> paid;
    // Shared, not referenced, so that the Then step holds a valid count however late it runs. The
    // Give step refers to locals and has to run before this lambda returns.
    const auto watched = std::make_shared<int>();
    Grant("video " + placement)
        .Give([&paid, &onComplete, watched] {
          // Counted before the payer runs, so a payer that reads the count finds this video in it:
          // after nine earlier ones it sees 10, and the milestone gets 10 too.
          UserData::IncrementRewardedCount();
          *watched = UserData::RewardedCount();
          paid = onComplete();
        })
        .Then([this, watched] { TrackMilestoneWatchRewarded(*watched); })
        .Commit();
    return paid;
  };
  TibController::ShowRewardedAd(placement, {AppController::Instance().Get(), countAndPay});
}

void AppAds::PayAfterRewardedAd(const std::string& placement, Callback<> pay) const {
  // An empty `pay` still leaves the video counted, but reports no reward. Otherwise `pay` has to
  // run before the tally is read, or its own gains would be missing from the answer.
  const auto payAndTally = [placement, pay]() -> std::optional<AnalyticsReward> {
    if (!pay) return std::nullopt;
    pay();
    return UserData::GetAccumulatedRewards(placement);
  };
  ShowRewardedAd(placement, {AppController::Instance().Get(), payAndTally});
}

// The placement is noted before the request goes out, for UpdateAudioAd to test.
void AppAds::ListenRewardedAd(AudioAdPlacement placement, Callback<> onComplete,
                              Callback<> onAdPlaybackCompleted, Callback<> onFailed) {
  audioAdPlacement = placement;
  const auto onResult = [=](AudioAdRequestResult result, const AudioAd*) {
    // Finished is the outcome of the request, not of the playback, whose end arrives through
    // onAdPlaybackCompleted.
    if (result != AudioAdRequestResult::Finished) return onFailed();
    onComplete();
    OrvoCustomGameEvent::RewardedAudioPlay(AudioAdPlacementToString(placement));
  };
  TibController::Instance()->PlayRewardedAudioAd(
      placement, HubAudioAds::RequestCallback::Unowned(onResult), std::move(onAdPlaybackCompleted));
}

void AppAds::ListenInterstitialAd(Callback<> onAdPlaybackStarted, Callback<> onAdRequestSuccess,
                                  Callback<> onAdRequestFailed, Callback<> onAdPlaybackCompleted) {
  const auto onResult = [=](AudioAdRequestResult result, const AudioAd*) {
    if (result != AudioAdRequestResult::Finished) return onAdRequestFailed();
    onAdRequestSuccess();
    ReportAudioInterstitial();
  };
  TibController::Instance()->PlayInterstitialAudioAd(
      std::move(onAdPlaybackStarted), HubAudioAds::RequestCallback::Unowned(onResult),
      std::move(onAdPlaybackCompleted));
}

AudioAdPlacement AppAds::PlayingPlacement() {
  return TibController::Instance()->PlayingPlacement();
}
void AppAds::PauseAudioAd() { TibController::PauseAudioAd(); }
void AppAds::ResumeAudioAd() { TibController::ResumeAudioAd(); }

// Placements without a case of their own, None among them, come out as "none".
std::string_view AppAds::AudioAdPlacementToString(AudioAdPlacement placement) {
  switch (placement) {
    case AudioAdPlacement::Interstitial:
      return "interstitial";
    case AudioAdPlacement::PowerupCompass:
      return "powerup_compass";
    case AudioAdPlacement::FlyingRadio:
      return "flying_radio";
    default:
      return "none";
  }
}

void AppAds::UpdateAudioAd() const {
  // Interstitials are left to play on outside a level. The pause is asked for on every frame that
  // the condition holds, and nothing here resumes the ad.
  const bool belongsToLevel = audioAdPlacement == AudioAdPlacement::PowerupCompass ||
                              audioAdPlacement == AudioAdPlacement::FlyingRadio;
  if (belongsToLevel && !GameController::Instance()) PauseAudioAd();
}

}  // namespace peel
