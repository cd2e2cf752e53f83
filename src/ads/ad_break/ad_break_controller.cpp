/*
 * Counts down to the next ad during a level and, once the time is up and CanShowAd agrees, starts
 * a break, alone or joined to an offer. ShowAdBreakUI picks an interstitial behind the overlay or
 * an audio ad without one, and a routine waits and then asks for the ad. The ad's callbacks, or
 * the timeout in Update if no ad is displayed, end the break. The countdown, the break counters
 * and the offer targets are static and outlast one controller; isShowing, isListening and isPaused
 * belong to the instance and keep breaks from overlapping.
 */
#include "ads/ad_break/ad_break_controller.h"

#include <algorithm>
#include <limits>

#include "ads/ad_break/ad_break_ui.h"
#include "ads/ad_manager.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "platform/audio_ads.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/nested_books.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/tib_controller.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"

namespace peel {
namespace {

constexpr float OverlayScaleInSeconds = 0.25f;
constexpr const char* DefaultPlacement = "game";

double Now() { return Clock::Get().Time(); }

bool HasRemoveAds() { return TibController::Instance()->HasRemoveAds(); }

int RemainingStickers(const GameController& level) {
  return level.MaxPlacedStickersCount() - level.PlacedStickersCount();
}

void CountInterstitial() {
  UserData::IncrementInterstitialCount();
  AppController::Instance()->TrackMilestoneWatchInterstitial(UserData::InterstitialCount());
}

}  // namespace

void AdBreakController::AddTo(Node& root) {
  const Ref<AdBreakUI> overlay = AdBreakUI::AddTo(root);
  root.AddChild("AdBreakController").Add<AdBreakController>(overlay);
}

// Adds a cadence step without passing the largest int: 3 and 5 give 8, while a target 2 below the
// limit plus 5 gives the limit. The step > 0 test comes first because Most - step would itself
// overflow for a negative step.
int AdBreakController::AdvanceTarget(int target, int step) {
  constexpr int Most = std::numeric_limits<int>::max();
  return step > 0 && target > Most - step ? Most : target + step;
}

// ---- Set-up and the countdown

void AdBreakController::OnEnable() {
  if (hasSetUp) return;
  hasSetUp = true;
  GameController::Instance()->onSimulationStarted.Connect(
      this, &AdBreakController::SetLastPlacedStickersCount);
  adBreakUI->SetKeyAmount(std::to_string(KeyRewardAmount));
  // The countdown is static, so a new controller carries on with what the last one left; exactly 0
  // is the starting value and means none has been set.
  if (showAdBreakTimer == 0) Reset();
  // Seeds the first target from the cadence once, until ResetAdBreak clears the flag. With a
  // cadence of 3, 5 a target of 0 becomes 3; an empty cadence leaves it alone.
  if (!hasInitSubsOffer) {
    const std::vector<int>& cadence = AppController::Instance()->ParsedSubscriptionDisplayAfterAd();
    const auto index = static_cast<std::size_t>(subscriptionOfferTargetIndex);
    if (index < cadence.size()) {
      targetOfferSubscriptionCounter =
          AdvanceTarget(targetOfferSubscriptionCounter, cadence[index]);
    }
    hasInitSubsOffer = true;
  }
  adBreakUI->HideRewardContent();
}

void AdBreakController::SetLastPlacedStickersCount() {
  lastPlacedStickersCount = GameController::Instance()->PlacedStickersCount();
}

void AdBreakController::Reset() {
  showAdBreakTimer = static_cast<float>(AdManager::GetPacing().interstitialTimer);
  isShowing = isListening = false;
}

void AdBreakController::ResetAdBreak() {
  showAdBreakTimer = static_cast<float>(AdManager::GetPacing().interstitialTimer);
  adBreakSubscriptionCounter = targetOfferSubscriptionCounter = 0;
  subscriptionOfferTargetIndex = subscriptionOfferTypeTargetIndex = 0;
  hasInitSubsOffer = hasShowRemoveAds = false;
}

void AdBreakController::Update() {
  const GameController& level = *GameController::Instance();
  // A finished level still waits for the break to close before it paints, so an ad that never
  // shows must still be given up on.
  if (!level.IsFinished()) {
    // The offer queues are served before the countdown and outside the isPaused test. Their steps
    // set isPaused themselves, so behind that test a started offer could not reach its end.
    actionOfferRemoveAds.Update();
    actionOfferSubscription.Update();
    if (!isPaused && !(level.IsShowingInGameUI() && isListening)) {
      showAdBreakTimer -= Clock::Get().DeltaTime();
      // The countdown keeps falling below zero while TryShowAdBreak refuses, so the break is tried
      // again on later frames until the moment suits.
      if (showAdBreakTimer < 0) TryShowAdBreak();
    }
  }
  // The timeout starts in ShowAdBreakUI, before the opening delay. With 0.25 + 1.5 seconds of
  // delay and a limit of 3, the ad has about 1.25 seconds to report that it is displayed.
  if (startTimer && Now() - adsTimeout >= TimeoutSeconds) {
    onTimeOutAdBreak();
    HideAdBreakUI();
    StopTimeout();
    Reset();
  }
}

void AdBreakController::OnApplicationPause(bool paused) {
  // Leaves at least a second, so a break does not start the moment the player returns: 0.2 becomes
  // 1, 40 stays 40.
  if (paused) showAdBreakTimer = std::max(showAdBreakTimer, 1.0f);
}

// ---- Whether a break may start

void AdBreakController::TryShowAdBreak() {
  if (isShowing || isListening) return;
  bool offerNoAds = false;
  if (!AppController::IsSubscriptionEnabled()) {
    // Due when the player has no purchase and the saved counter is at 0 or below, or when no offer
    // has been made since the static flag was last cleared. CanShowAd still turns away owners of
    // no-ads.
    offerNoAds = (!HasRemoveAds() && UserData::OfferRemoveAdsCounter() <= 0) || !hasShowRemoveAds;
  }
  if (!CanShowAd()) return;
  if (AppController::IsSubscriptionEnabled()) {
    OfferSubscription();
  } else if (offerNoAds) {
    OfferRemoveAds();
  } else if (PrepaidNoAdsPopupNotifyExpiredUIController::CanShowPopupNotifExpired()) {
    OfferReminder();
  } else {
    PlainBreak();
  }
}

bool AdBreakController::AudioLimitAllows() const {
  const int limit = RemoteVars::Get<int>(AppController::RemoteVarsAudioMobInterLimit);
  // 0 means no limit and a negative value means no audio breaks; a limit of 3 allows one while 0,
  // 1 or 2 have succeeded.
  return limit == 0 || (limit > 0 && successfulAudioAdBreakCounter < limit);
}

bool AdBreakController::IsAudioBreakPossible() const {
  const bool isTestOn = RemoteVars::Get<int>(AppController::RemoteVarsAudioMobTestEnabled) == 1;
  if (!isTestOn || RemoteVars::Get<int>(AppController::RemoteVarsAudioMobAdBreak) < 1 ||
      !AudioLimitAllows()) {
    return false;
  }
  // The service answers later; the break goes by what it said last, and forced test ads are
  // there whatever it said.
  AudioAds::Get().GetAdAvailability(
      Callback<bool>(this, [](bool isAvailable) { isAudioAdAvailable = isAvailable; }));
  return isAudioAdAvailable || AudioAds::Get().ForceTestAds();
}

bool AdBreakController::CanShowAd() const {
  const GameController& level = *GameController::Instance();
  const TutorialHooks& tutorial = level.Tutorial();
  const int minStickers = RemoteVars::Get<int>(AppController::RemoteVarsInterstitialMinStickers);
  // The sticker test counts from the last interstitial break or the start of the simulation: with
  // 12 placed then and a minimum of 5, there must be 17 before a break may start.
  return (IsAudioBreakPossible() || TibController::Instance()->IsInterstitialAdAvailable()) &&
         !HasRemoveAds() && !AppController::Instance()->HideAdbreak() &&
         !TibController::IsInterAdUnitCooldown() && !level.IsStickerStillDragged() &&
         !level.IsShowingInGameUI() && !level.HasSimulationCompleted() &&
         !level.IsAnyPowerupActive() && !level.Nested().IsNestedBookRevealing() &&
         !tutorial.isTutorialRunning && !tutorial.IsTutorialNestedRunning() &&
         level.PlacedStickersCount() - lastPlacedStickersCount >= minStickers &&
         !LoadingController::Instance()->IsLoading();
}

// ---- A break

void AdBreakController::ShowAdBreakUI(bool isForceToShowInterstitialOnly,
                                      const std::string& customAdPlacement, bool giveKey) {
  StartTimeout();
  const std::string placement = customAdPlacement.empty() ? DefaultPlacement : customAdPlacement;
  AdManager::OverrideIsWatchingAd(true);
  ++adBreakCounter;
  if (AppController::IsSubscriptionEnabled()) ++adBreakSubscriptionCounter;
  // Both flags go up until the chosen routine clears the one that is not its own, so
  // TryShowAdBreak cannot start a second break in between.
  isShowing = isListening = true;
  const bool isTestOn = RemoteVars::Get<int>(AppController::RemoteVarsAudioMobTestEnabled) == 1;
  if (isTestOn && !isForceToShowInterstitialOnly) {
    const int every = RemoteVars::Get<int>(AppController::RemoteVarsAudioMobAdBreak);
    // The counter was raised above, so with every at 3 the third, sixth and ninth breaks may be
    // audio ones.
    if (every >= 1 && adBreakCounter % every == 0 && IsAudioBreakPossible()) {
      StartRoutine(AudioBreak());
    } else {
      StartRoutine(InterstitialBreak(placement, giveKey, /*isPollAudio=*/false));
    }
  } else {
    StartRoutine(InterstitialBreak(placement, giveKey, /*isPollAudio=*/true));
  }
}

// Takes the placement by value because the routine goes on after ShowAdBreakUI and its local
// string are gone.
Routine AdBreakController::InterstitialBreak(std::string placement, bool giveKey,
                                             bool isPollAudio) {
  const GameController& level = *GameController::Instance();
  isShowing = true;
  isListening = false;
  lastPlacedStickersCount = level.PlacedStickersCount();
  adBreakUI->SetRemainingSticker(RemainingStickers(level));
  adBreakUI->Show();
  onShowAdBreak();
  co_await WaitSeconds(OverlayScaleInSeconds + ShowInterstitialAdDelay);
  TibController::Instance()->ShowInterstitialAd(
      static_cast<int>(std::clamp<int64_t>(GameController::Instance()->CurrentLevel(), 0,
                                           std::numeric_limits<int>::max())),
      placement, {this, &AdBreakController::HandleAdDisplayed}, {},
      {this, [this, giveKey] { OnFinishedWatchingAd(giveKey); }}, isPollAudio);
}

Routine AdBreakController::AudioBreak() {
  isShowing = false;
  isListening = true;
  co_await WaitSeconds(OverlayScaleInSeconds + ShowInterstitialAudioAdDelay);
  AppController::ListenInterstitialAd({this, &AdBreakController::StopTimeout},
                                      {this, [] { ++successfulAudioAdBreakCounter; }},
                                      {this, &AdBreakController::OnFailedListeningAd},
                                      {this, &AdBreakController::OnFinishedListeningAd});
}

void AdBreakController::StartTimeout() {
  adsTimeout = static_cast<float>(Now());
  startTimer = true;
}

void AdBreakController::HideAdBreakUI() {
  isShowing = false;
  adBreakUI->Hide();
  onHideAdBreak();
}

void AdBreakController::MotivationPopupButtonAction_OnClicked() {
  Reset();
  isShowing = false;
}

Routine AdBreakController::ResetNextFrame() {
  co_await NextFrame();
  isPaused = false;
  Reset();
}

void AdBreakController::OnFinishedWatchingAd(bool /*giveKey*/) {
  CountInterstitial();
  // HideAdBreakUI clears isShowing while the countdown may still be below zero, and Update could
  // then start another break at once. The countdown is therefore held until ResetNextFrame sets
  // the full interval.
  isPaused = true;
  HideAdBreakUI();
  StartRoutine(ResetNextFrame());
}

void AdBreakController::OnFinishedListeningAd() {
  CountInterstitial();
  isListening = false;
  isPaused = true;
  StartRoutine(ResetNextFrame());
}

void AdBreakController::OnFailedListeningAd() { isShowing = isListening = false; }

SubscriptionMembership AdBreakController::SubscriptionOfferType() {
  const auto& types = AppController::Instance()->ParsedSubscriptionDisplayAfterAdType();
  const auto index = static_cast<std::size_t>(subscriptionOfferTypeTargetIndex);
  // An index past the end, or -1 from an empty list, which turns into a huge unsigned number,
  // falls back to Weekly.
  return index < types.size() ? types[index] : SubscriptionMembership::Weekly;
}

}  // namespace peel
