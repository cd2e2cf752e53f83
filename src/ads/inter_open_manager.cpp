/*
 * Takes one app-open ad from request to close. ShowAd claims the isSuppressed flag and starts
 * WaitAndShow on the hub, which polls until the ad is loaded and the delay is over, then asks for
 * it to be shown. The mediation events do the rest: displayed marks an ad as being watched, which
 * ends the routine's wait, and hidden frees the flag and loads the next ad. RegisterEvents has to
 * run first, or neither event arrives.
 */
#include "ads/inter_open_manager.h"

#include "ads/ad_manager.h"
#include "ads/ad_reports.h"
#include "engine/base/clock.h"
#include "platform/ad_mediation.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr double TimeoutSeconds = 2;
constexpr double PollSeconds = 0.5;

void LogStep(std::string_view text) { HubLog::VerboseLog("[InterOpen] " + std::string(text)); }

bool HasNoAds() {
  const Ref<TibController> hub = TibController::Instance();
  return hub && hub->HasRemoveAds();
}

// Rounded to a millisecond, so that four polls of half a second make two whole seconds.
double SecondsSince(double time) { return std::round((Clock::Get().Time() - time) * 1000) / 1000; }

}  // namespace

InterOpenManager* InterOpenManager::Instance() {
  static InterOpenManager instance;
  return &instance;
}

void InterOpenManager::RegisterEvents() {
  AdMediation::Get().onDisplayed.ConnectUnowned([this](const AdInfo& ad) { OnDisplayedEvent(ad); });
  AdMediation::Get().onHidden.ConnectUnowned([this](const AdInfo& ad) { OnDismissedEvent(ad); });
}

void InterOpenManager::LoadAd() const {
  if (!adUnitId.empty() && !IsAdAvailable()) AdMediation::Get().LoadInterstitial(adUnitId);
}

bool InterOpenManager::IsAdAvailable() const {
  const AdMediation& mediation = AdMediation::Get();
  return !HasNoAds() && mediation.IsInitialized() && mediation.IsInterstitialReady(adUnitId);
}

void InterOpenManager::ShowAd(float delay, Callbacks callbacks) {
  const Ref<TibController> hub = TibController::Instance();
  if (adUnitId.empty() || !hub || HasNoAds()) return;
  // The exchange tests and claims the flag in one step; a second request ends here without any of
  // its callbacks.
  if (std::exchange(isSuppressed, true)) return LogStep("Inter Open is suppressed.");
  hub->StartRoutine(WaitAndShow(delay, std::move(callbacks)));
}

Routine InterOpenManager::WaitAndShow(float delay, Callbacks callbacks) {
  AdMediation& mediation = AdMediation::Get();
  showCallback = callbacks.onShow;
  closeCallback = callbacks.onClose;
  callbacks.onPreload();
  AdManager::UpdateLastWatchingAd();

  const double requested = Clock::Get().Time();
  if (!mediation.IsInterstitialReady(adUnitId)) {
    mediation.LoadInterstitial(adUnitId);
    LogStep("Asked for an ad to be loaded");
  }
  // With a delay of 1, an ad ready after 0.7 seconds is asked for at 1, and one still missing at 3
  // is given up.
  while (SecondsSince(requested) < delay || !mediation.IsInterstitialReady(adUnitId)) {
    co_await WaitSeconds(PollSeconds);
    if (SecondsSince(requested) >= delay + TimeoutSeconds) {
      co_return GiveUp("The ad did not load in time", callbacks.onFailure);
    }
  }

  LogStep("Asked for the ad to be shown");
  mediation.ShowInterstitial(adUnitId, "interopen");
  co_await WaitUntil([shown = Clock::Get().Time()] {
    return AdManager::IsWatchingAd() || SecondsSince(shown) >= TimeoutSeconds;
  });
  if (!AdManager::IsWatchingAd())
    co_return GiveUp("The ad did not show in time", callbacks.onFailure);
  LogStep("InterOpen ad has been successfully shown");
}

void InterOpenManager::GiveUp(std::string_view reason, const Callback<>& onFailure) {
  LogStep(reason);
  // The flag is still set while onFailure runs, so a ShowAd called from it is refused.
  onFailure();
  isSuppressed = false;
}

void InterOpenManager::OnDisplayedEvent(const AdInfo& ad) {
  // The event may be about another ad unit.
  if (ad.unitId != adUnitId) return;
  AdManager::OverrideIsWatchingAd(true);
  showCallback.CallOnce();
  OrvoCustomGameEvent::AppOpenShow(ad.networkName);
}

void InterOpenManager::OnDismissedEvent(const AdInfo& ad) {
  if (ad.unitId != adUnitId) return;
  AdManager::OverrideIsWatchingAd(false);
  AdManager::UpdateLastWatchingAd();
  // Freed before the close callback, so a ShowAd called from there is not refused as suppressed.
  isSuppressed = false;
  closeCallback.CallOnce();
  if (!HasNoAds()) AdMediation::Get().LoadInterstitial(adUnitId);
}

}  // namespace peel
