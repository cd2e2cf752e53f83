/*
 * Plays audio ads one at a time and fits the game's music and banner around them. The entry points
 * store the caller's callbacks and go through Request; the service answers through the signals
 * connected in SubscribeToAudioAds, which has to run before the first request. isRequestingAudioAd
 * spans the request, and audioAdPlacement spans the request and the playback, returning to None
 * when either the request fails or the playback ends. Finished interstitials also lead here, when
 * their count says that an audio ad is due.
 */
#include "shell/ads/hub_audio_ads.h"

#include "ads/ad_cadence.h"
#include "ads/ad_manager.h"
#include "core/audio/audio_manager.h"
#include "core/save/remote_vars.h"
#include "engine/base/log.h"
#include "platform/ad_mediation.h"
#include "platform/alerts.h"
#include "platform/audio_ads.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"

namespace peel {
namespace {

constexpr float PollDelay = 30;
constexpr const char* BannerPlacement = "default";

// Tells an ad with playback remaining from one that is merely requested or already over.
bool HasTimeLeft() { return AudioAds::Get().TimeRemaining() > 0; }

}  // namespace

void ShowNoAdsAlert() { Alerts::Get().Show("Oops", "No ads available, please try again later."); }

void HubAudioAds::PollInterstitialAudioAd() {
  TibController& hub = *TibController::Instance();
  if (hub.HasRemoveAds()) return;
  // The right to skip ads is checked now and again in PlayInterstitialAudioAd, since the player
  // may gain it during the delay.
  hub.Invoke({&hub, [this] { PlayInterstitialAudioAd(); }}, PollDelay);
  LogInfo("Polling audio ads...");
}

void HubAudioAds::PlayInterstitialAudioAd() {
  if (TibController::Instance()->HasRemoveAds() || isRequestingAudioAd) return;
  // A polled ad has no caller waiting, so a callback left by an earlier request must not hear its
  // result.
  onAudioAdRequestCompleted = nullptr;
  Request(AudioAdPlacement::Interstitial);
}

void HubAudioAds::PlayInterstitialAudioAd(Callback<> onStarted, RequestCallback onRequestCompleted,
                                          Callback<> onCompleted) {
  // Returns without running any of the new callbacks, and leaves those of the pending request
  // untouched.
  if (isRequestingAudioAd) return;
  onAdPlaybackStarted = std::move(onStarted);
  onAudioAdRequestCompleted = std::move(onRequestCompleted);
  onAdPlaybackCompleted = std::move(onCompleted);
  Request(AudioAdPlacement::Interstitial);
}

void HubAudioAds::PlayRewardedAudioAd(AudioAdPlacement placement, RequestCallback onComplete,
                                      Callback<> onPlaybackCompleted) {
  // The callback is moved from only in this accepted branch, so it is still whole for the Failed
  // call at the end.
  if (!isRequestingAudioAd && audioAdPlacement == AudioAdPlacement::None) {
    onAudioAdRequestCompleted = std::move(onComplete);
    onAdPlaybackCompleted = std::move(onPlaybackCompleted);
    return Request(placement);
  }
  if (isRequestingAudioAd) {
    ShowNoAdsAlert();
  } else {
    Alerts::Get().Show("Oops", "An ad is already playing, please try again later.");
  }
  onComplete(AudioAdRequestResult::Failed, nullptr);
}

// The placement is set as soon as an ad is requested, so the remaining time decides whether it
// counts as playing.
AudioAdPlacement HubAudioAds::PlayingPlacement() const {
  return HasTimeLeft() ? audioAdPlacement : AudioAdPlacement::None;
}

void HubAudioAds::PauseAudioAd() {
  if (HasTimeLeft()) AudioAds::Get().Pause();
}

void HubAudioAds::ResumeAudioAd() {
  if (HasTimeLeft()) AudioAds::Get().Resume();
}

void HubAudioAds::SubscribeToAudioAds() {
  const Object* hub = TibController::Instance().Get();
  AudioAds& ads = AudioAds::Get();
  // The flag goes up on the service's signal, not in Request.
  ads.onRequestStarted.Connect(hub, [this] { isRequestingAudioAd = true; });
  ads.onRequestCompleted.Connect(hub, [this](AudioAdRequestResult result, const AudioAd* ad) {
    OnRequestCompleted(result, ad);
  });
  ads.onPlaybackStarted.Connect(hub, [this](const AudioAd&) { OnPlaybackStarted(); });
  ads.onPlaybackCompleted.Connect(hub, [this](AudioAdPlaybackResult) { OnPlaybackCompleted(); });
}

void HubAudioAds::CountInterstitialForAudioAd() {
  // Counted up before the test, so the first interstitial is number 1. The counter lives in memory
  // and is not saved here.
  if (IsAdDue(++interstitialCounterForAudioAd,
              RemoteVars::Get<int>(AdRemoteVars::RemoteVarsAudiomobStart),
              RemoteVars::Get<int>(AdRemoteVars::RemoteVarsAudiomobInterval))) {
    PollInterstitialAudioAd();
  }
}

void HubAudioAds::Request(AudioAdPlacement placement) {
  // Set before the service is called, because the handlers of its signals read it.
  audioAdPlacement = placement;
  const bool isSkippable = placement == AudioAdPlacement::Interstitial;
  AudioAds::Get().RequestAndPlay(isSkippable ? AudioAdFormat::Skippable : AudioAdFormat::Rewarded);
}

void HubAudioAds::OnRequestCompleted(AudioAdRequestResult result, const AudioAd* ad) {
  // Lowered before anything else, so that the caller's callback finds the request over.
  isRequestingAudioAd = false;
  if (result != AudioAdRequestResult::Finished) {
    // A failed interstitial stays silent; the alert is for placements other than that.
    if (audioAdPlacement != AudioAdPlacement::Interstitial) ShowNoAdsAlert();
    audioAdPlacement = AudioAdPlacement::None;
    // An ad that never played must not be completed by the end of a later one.
    if (!AudioAds::Get().HasAdBegunPlaying()) onAdPlaybackCompleted = nullptr;
  }
  onAudioAdRequestCompleted.CallOnce(result, ad);
}

// The service's signal drives this, so the music is muted when the sound really starts, not when
// it is requested.
void HubAudioAds::OnPlaybackStarted() {
  AudioManager::Instance()->SetMusicVolume(0);
  HubAds::HideBanner(BannerPlacement);
  onAdPlaybackStarted.CallOnce();
}

void HubAudioAds::OnPlaybackCompleted() {
  AudioManager::Instance()->SetMusicVolume(1);
  HubAds::ShowBanner(BannerPlacement);
  // Cleared before the final callback, which may then ask for another rewarded ad;
  // PlayRewardedAudioAd refuses while a placement is set.
  audioAdPlacement = AudioAdPlacement::None;
  // ShowBanner turns members away by itself, but the refresh call needs its own check.
  if (!MembershipController::HasMembership()) {
    AdMediation::Get().StartBannerAutoRefresh(AdManager::BannerAdUnit());
  }
  onAdPlaybackCompleted.CallOnce();
}

}  // namespace peel
