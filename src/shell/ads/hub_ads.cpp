/*
 * Drives videos and the banner through AdManager, and starts the first ads of a run. Units are
 * assigned first and the pacing defaults registered; then UpdateAdStart waits for the mediation
 * and publisher services, and StartAds runs once. From then on the same frame update counts down
 * the grace before interstitials, which is kept in SecurePrefs between runs. UpdateAdDisplay
 * settles the cold-start ad and the screen room for the banner, while PauseAds and ResumeAds
 * bracket the time the app is away.
 */
#include "shell/ads/hub_ads.h"

#include "ads/ad_manager.h"
#include "ads/inter_open_manager.h"
#include "core/levels/level.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "engine/ui/safe_area.h"
#include "platform/ad_mediation.h"
#include "platform/attribution.h"
#include "platform/audio_ads.h"
#include "platform/publisher_service.h"
#include "shell/ads/ad_settings.h"
#include "shell/application/app_remote_vars.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"

namespace peel {
namespace {

using AdType = AdManager::AdType;

// The values of the floor remote variable that ApplyFloorTest acts on; any other value leaves the
// interstitial setup as it is.
enum FloorTest { FloorControl = 1, FloorEnabled = 2 };

// Guards the refresh calls, which need both a running mediation service and a banner unit to name.
bool HasBanner() {
  return AdMediation::Get().IsInitialized() && !AdManager::BannerAdUnit().empty();
}

void IdentifyListener(const std::string& advertisingId) {
  AudioAds::Get().SetCustomUserValue("user", advertisingId);
  HubLog::VerboseLog("The audio-ad service has the advertising id");
}

}  // namespace

HubAds::HubAds(const JsonReader& hub) : adSettings(std::make_shared<AdSettings>(hub)) {}

void HubAds::ShowInterstitialAd(int level, const std::string& placement, Callback<> onDisplayed,
                                Callback<> onDisplayFailed, Callback<> onComplete,
                                bool isPollInterstitialAudioAd) {
  ApplyDefaultAdProviderSettings();
  // The caller's completion runs before the count, since the count may schedule an audio ad.
  const auto onClosed = [this, onComplete, isPollInterstitialAudioAd] {
    onComplete();
    if (isPollInterstitialAudioAd) CountInterstitialForAudioAd();
  };
  // The callbacks are set before ShowAd, so that they are in place when the ad reports back.
  AdManager::SetInterstitialAdCallback({TibController::Instance().Get(), onClosed});
  AdManager::SetInterstitialAdDisplayFailedCallback(std::move(onDisplayFailed));
  AdManager::SetInterstitialAdDisplayedCallback(std::move(onDisplayed));
  AdManager::ShowAd(AdType::Interstitial, placement, level);
}

void HubAds::ShowRewardedAd(const std::string& placement, RewardedCompletion onComplete) {
  ApplyDefaultAdProviderSettings();
  AdManager::SetRewardedAdCallback(std::move(onComplete));
  // The selected level is clamped to the range of int, not wrapped round.
  AdManager::ShowAd(AdType::Rewarded, placement,
                    SaturateToInt(Level::GetSelected(Level::SelectedType())));
}

// The start countdown holds back interstitials only; rewarded videos ask just whether one is
// ready.
bool HubAds::IsInterstitialAdAvailable() const {
  return !TibController::Instance()->HasRemoveAds() && interstitialStartTimerCounter <= 0 &&
         AdManager::IsAdReady(AdType::Interstitial);
}

bool HubAds::IsRewardedAdAvailable() { return AdManager::IsAdReady(AdType::Rewarded); }

// Both video entry points call this first, so a remote value that changed since the last ad
// applies to the next one.
void HubAds::ApplyDefaultAdProviderSettings() {
  AdManager::SetPacing({RemoteVars::Get<int>(RemoteVarsInterstitialStartLevel),
                        RemoteVars::Get<int>(RemoteVarsInterstitialTimer),
                        RemoteVars::Get<int>(RemoteVarsRvInterstitialTimer)});
}

// A saved countdown wins over the remote value: with 45.5 saved and 120 configured, 45.5 remains.
// Without one, the fresh value is written at once, because StoreInterstitialStartTimer only
// updates a key that exists.
void HubAds::UpdateInterstitialStartTimer() {
  if (SecurePrefs::HasKey(PrefsInterstitialStartTimer)) {
    interstitialStartTimerCounter = SecurePrefs::GetFloat(PrefsInterstitialStartTimer);
  } else {
    SeedInterstitialStartTimer();
    SecurePrefs::SetFloat(PrefsInterstitialStartTimer, interstitialStartTimerCounter);
  }
  hasLoadedInterstitialStartTimer = true;
}

// Members get no banner. HideBanner has no such check, so a banner already up can be taken down
// after a membership begins.
void HubAds::ShowBanner(const std::string& placement) {
  if (MembershipController::HasMembership()) return;
  AdManager::OverrideBannerAdsCanBeShown(true);
  AdManager::ShowAd(AdType::Banner, placement);
}

void HubAds::HideBanner(const std::string&) {
  AdManager::OverrideBannerAdsCanBeShown(false);
  AdManager::HideAd(AdType::Banner);
}

void HubAds::ShowMediationDebugger(float delay) {
  const auto show = [] {
    HubLog::VerboseLog("ShowMediationDebugger()");
    // Suppresses app-open ads before the debugger covers the app; CheckWarmStart lifts this after
    // it has asked for its own ad.
    InterOpenManager::Instance()->SetSuppressedState(true);
    AdMediation::Get().ShowMediationDebugger();
  };
  TibController::Instance()->Invoke(Callback<>::Unowned(show), delay);
}

// Has to run before PrepareAdMediation, which reads the units back from the managers.
void HubAds::AssignAdUnits() {
  // The managers outlive a hub, and what they knew of an earlier one's ads no longer holds.
  AdManager::Reset();
  InterOpenManager::Reset();
  const AdSettings::AdUnitInfo& units = adSettings->mediationUnits;
  const AdSettings::AdUnitInfo& slots = adSettings->biddingUnits;
  AdManager::SetInterstitialAdUnit(units.interstitialAdId);
  AdManager::SetRewardedAdUnit(units.rewardedAdId);
  AdManager::SetBannerAdUnit(units.bannerAdId);
  AdManager::SetAPSInterstitialAdUnit(slots.interstitialAdId);
  AdManager::SetAPSRewardedAdUnit(slots.rewardedAdId);
  AdManager::SetAPSBannerAdUnit(slots.bannerAdId);
  InterOpenManager::Instance()->SetAdUnitId(units.interOpenAdId);
}

void HubAds::RegisterAdRemoteVars() const {
  for (const auto& [id, value, ignoresLoad] : adSettings->remoteDefaults) {
    // The defaults are not locked, so live-ops can replace them; ignoresLoad is handed through as
    // the settings have it.
    RemoteVars::Add(id, value, /*lockToDefault=*/false, ignoresLoad);
  }
}

void HubAds::SeedInterstitialStartTimer() {
  interstitialStartTimerCounter =
      static_cast<float>(RemoteVars::Get<int>(RemoteVarsInterstitialStartTimer));
}

std::vector<std::string> HubAds::PrepareAdMediation() {
  AdManager::RegisterMAXEvents();
  return {AdManager::InterstitialAdUnit(), AdManager::BannerAdUnit(), AdManager::RewardedAdUnit(),
          InterOpenManager::Instance()->AdUnitId()};
}

// The countdown moves only once ads have started, so time spent waiting for the services does not
// use up the grace. It stops at zero: 0.2 left and a frame of 0.5 give 0, not -0.3.
void HubAds::UpdateAdStart() {
  if (isAdAndCoreSdkReady) {
    interstitialStartTimerCounter =
        std::max(0.0f, interstitialStartTimerCounter - Clock::Get().DeltaTime());
  } else if (AdMediation::Get().IsInitialized() && PublisherService::Get().IsInitialized()) {
    StartAds();
  }
}

void HubAds::StartAds() {
  // Set first, so that later frames take the countdown branch and this start is not repeated.
  isAdAndCoreSdkReady = true;
  // Comes before the interstitial is loaded, since the control arm replaces its unit.
  ApplyFloorTest();
  AdManager::LoadAds(AdType::Interstitial);
  AdManager::LoadAds(AdType::Rewarded);
  if (!MembershipController::HasMembership()) AdManager::LoadAds(AdType::Banner);
  Attribution::Get().RequestAdvertisingId(Callback<std::string>::Unowned(IdentifyListener));
  HubLog::VerboseLog("The first ads have been asked for");
}

// The enabled arm turns off automatic retries for each test unit and passes the mode to the ad
// manager. The control arm only swaps in the control unit.
void HubAds::ApplyFloorTest() const {
  const int mode = RemoteVars::Get<int>(AppRemoteVars::RemoteVarsFloorInterEnabled);
  if (mode == FloorEnabled) {
    HubLog::VerboseLog("[ZEPK] Enabled");
    HubLog::VerboseLog("[ZEPK] Disable auto retry");
    for (const std::string& unit : adSettings->floorTestUnits) {
      AdMediation::Get().SetUnitExtraParameter(unit, "disable_auto_retries", "true");
    }
    AdManager::SetFloorInterEnabled(mode);
  } else if (mode == FloorControl) {
    HubLog::VerboseLog("[ZEPK] Control");
    AdManager::SetInterstitialAdUnit(adSettings->floorControlUnit);
  }
}

void HubAds::UpdateAdDisplay() {
  CheckColdStart();

  const AdMediation& mediation = AdMediation::Get();
  // The simulation switch reserves the room without a banner, and an audio ad that has begun
  // playing reserves it as well.
  const bool needsRoom = (AdManager::IsBannerAdLoaded() && AdManager::IsBannerAdVisible()) ||
                         adSettings->bannerSimulation || AudioAds::Get().HasAdBegunPlaying();
  const float density = mediation.ScreenDensity() * adSettings->densityScale;
  const float room =
      needsRoom ? mediation.AdaptiveBannerHeight(AdManager::BannerWidth()) * density : 0;
  // Moving the start by `room` and shortening by as much keeps the far edge in place: a height of
  // 50 at density 3 gives y = 150 and height = -150. A room of 0 clears the padding again.
  SafeArea::SetGlobalSafeAreaPadding({.y = room, .height = -room});
}

void HubAds::StoreInterstitialStartTimer() const {
  // Before the countdown is loaded the counter may still be 0, and writing that would wipe out the
  // saved grace.
  if (!hasLoadedInterstitialStartTimer || !SecurePrefs::HasKey(PrefsInterstitialStartTimer)) return;
  SecurePrefs::SetFloat(PrefsInterstitialStartTimer, std::max(0.0f, interstitialStartTimerCounter));
}

void HubAds::PauseAds() {
  NotePause();
  if (HasBanner()) AdMediation::Get().StopBannerAutoRefresh(AdManager::BannerAdUnit());
}

void HubAds::ResumeAds() {
  // The mark has to be cleared before CheckWarmStart, because ShowInterOpenAd refuses while an ad
  // counts as being watched.
  if (AdManager::IsWatchingAd()) {
    AdManager::OverrideIsWatchingAd(false);
    AdManager::UpdateLastWatchingAd();
  }
  CheckWarmStart();
  if (HasBanner() && AdManager::IsBannerAdVisible()) {
    AdMediation::Get().StartBannerAutoRefresh(AdManager::BannerAdUnit());
  }
}

}  // namespace peel
