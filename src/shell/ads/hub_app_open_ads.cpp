/*
 * Decides when a launch or a return to the app shows an app-open ad. CheckColdStart runs each
 * frame until the services are up and then decides once; NotePause and CheckWarmStart measure the
 * time away. Both paths end in ShowInterOpenAd, which applies the common refusals and hands
 * InterOpenManager the callbacks. The time of the last ad is kept in SecurePrefs as UTC ticks, and
 * the cooldowns are measured from it.
 */
#include "shell/ads/hub_app_open_ads.h"

#include <fmt/core.h>

#include "ads/ad_cadence.h"
#include "ads/ad_manager.h"
#include "ads/inter_open_manager.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "platform/ad_mediation.h"
#include "platform/publisher_service.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

using Vars = AdRemoteVars;

// Handed to ShowAd for a return to the app; a cold start passes 0.
constexpr float WarmStartDelay = 2;

DateTime Now() { return Clock::Get().UtcNow(); }

void StampShown() {
  SecurePrefs::SetLong(HubAppOpenAds::PrefsInterOpenLastShownUtc, Now().Ticks());
}

bool AreServicesUp() {
  return AdMediation::Get().IsInitialized() && TibController::Instance()->IsRemoteConfigReady();
}

bool IsSwitchedOn() { return RemoteVars::IsOn(Vars::RemoteVarsInterOpenEnabled); }

void LogNumber(std::string_view label, int64_t number) {
  HubLog::VerboseLog(fmt::format("[InterOpen] {}: {}", label, number));
}

}  // namespace

DateTime HubAppOpenAds::LastShownInterOpenAd() {
  if (!SecurePrefs::IsInitialized()) return {};
  return DateTime::FromTicks(SecurePrefs::GetLong(PrefsInterOpenLastShownUtc));
}

int64_t HubAppOpenAds::SecondsSinceInterOpenAd() {
  return (Now() - LastShownInterOpenAd()).WholeSeconds();
}

// The bound is exclusive: with a timer of 60, second 59 still holds interstitials back and second
// 60 does not.
bool HubAppOpenAds::IsInterAdUnitCooldown() {
  return SecondsSinceInterOpenAd() < RemoteVars::Get<int>(Vars::RemoteVarsInterOpenTimerInters);
}

// A stamp in the future makes the elapsed time negative, so a clock set back an hour would hold
// the cooldown for that extra hour. Restamping starts it again from 0.
void HubAppOpenAds::ValidateLastInterOpenAdShown() {
  if (LastShownInterOpenAd() > Now()) StampShown();
}

void HubAppOpenAds::CheckColdStart() {
  if (hasCheckAppOpenColdStart || !AreServicesUp() || !PublisherService::Get().IsInitialized())
    return;
  // Set before the switches are read, so the decision falls once per hub even when it is no. The
  // events are registered even with the feature off.
  hasCheckAppOpenColdStart = true;
  InterOpenManager::Instance()->RegisterEvents();
  if (!IsSwitchedOn()) return;

  // Loaded before the cold-start conditions, so that an ad can be at hand for a later return even
  // if none is shown now.
  InterOpenManager::Instance()->LoadAd();
  ValidateLastInterOpenAdShown();
  if (hasShownInterOpenAdAtLaunch || TibController::Instance()->HasRemoveAds() ||
      !RemoteVars::IsOn(Vars::RemoteVarsInterOpenColdStartEnabled)) {
    return;
  }
  if (IsAdDue(TibController::SessionCount(),
              RemoteVars::Get<int>(Vars::RemoteVarsInterOpenColdStartLevel),
              RemoteVars::Get<int>(Vars::RemoteVarsInterOpenColdStartInterval))) {
    ShowInterOpenAd(/*coldStart=*/true);
  }
}

void HubAppOpenAds::NotePause() { appPausedTimestamp = Now(); }

// Time away equal to the configured pause is enough: with 30 set, 29 seconds show nothing and 30
// may show an ad.
void HubAppOpenAds::CheckWarmStart() {
  if (!AreServicesUp() || !SecurePrefs::IsInitialized() || !IsSwitchedOn()) return;
  const TibController& hub = *TibController::Instance();
  const int64_t secondsAway = (Now() - appPausedTimestamp).WholeSeconds();
  if (secondsAway < RemoteVars::Get<int>(Vars::RemoteVarsInterOpenPause)) {
    HubLog::VerboseLog("[InterOpen] App pause-resume is less than the intended duration.");
  } else if (!hub.HasRemoveAds() && !AdManager::IsInAdGracePeriod() && !hub.IsInIAPTransaction()) {
    // Keeps a cold-start check that is still waiting for its services from adding a second ad
    // after this one.
    hasShownInterOpenAdAtLaunch = true;
    ShowInterOpenAd(/*coldStart=*/false);
    InterOpenManager::Instance()->SetSuppressedState(false);
  }
  ValidateLastInterOpenAdShown();
}

void HubAppOpenAds::ShowInterOpenAd(bool coldStart) {
  if (!IsSwitchedOn() || isShowingInterOpen || !AreServicesUp() || AdManager::IsWatchingAd())
    return;
  // Taken before StampShown, which would bring it down to 0.
  const int64_t cooldown = SecondsSinceInterOpenAd();
  LogNumber("Session", TibController::SessionCount());
  LogNumber("UTC Now", Now().WholeSeconds());
  LogNumber("Ad Last Shown", LastShownInterOpenAd().WholeSeconds());
  LogNumber("Ad Cooldown", cooldown);
  // Only a warm start obeys this timer; a cold start is paced by session count instead.
  if (!coldStart && cooldown < RemoteVars::Get<int>(Vars::RemoteVarsInterOpenTimer)) return;

  // Stamped already now, so that an ad which never loads is not asked for again at once.
  StampShown();
  if (coldStart) HubLog::VerboseLog("[InterOpen] Cold Start!");
  HubLog::VerboseLog("[InterOpen] Showing Inter Open...");

  const Object* hub = TibController::Instance().Get();
  // Replaces the stamp made at the request with the moment the ad appeared. Closing stamps once
  // more, so the cooldown counts from the end of the ad.
  const auto onShow = [this, coldStart] {
    StampShown();
    SetShowing(false, coldStart);
  };
  // isShowingInterOpen is up from the preload until the ad shows or fails, and a second request in
  // that time is refused.
  InterOpenManager::Instance()->ShowAd(
      coldStart ? 0 : WarmStartDelay,
      {.onPreload = {hub, [this, coldStart] { SetShowing(true, coldStart); }},
       .onShow = {hub, onShow},
       .onFailure = {hub, [this, coldStart] { SetShowing(false, coldStart); }},
       .onClose = {hub, StampShown}});
}

void HubAppOpenAds::SetShowing(bool isShowing, bool coldStart) {
  // The flag covers both kinds of start, while the preloader's signal is raised for warm ones
  // only.
  isShowingInterOpen = isShowing;
  if (!coldStart) onShouldShowInterOpenPreloader.Raise(isShowing);
}

}  // namespace peel
