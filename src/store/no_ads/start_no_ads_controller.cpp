/*
 * Grants the start-of-game hours without ads once per game and runs the routine that signals their
 * end. A saved flag tells the first start from the later ones: the first claims the hours and sets
 * it, the later ones only pick the countdown up. Both go through one routine handle, so a new
 * countdown replaces the one before it.
 */
#include "store/no_ads/start_no_ads_controller.h"

#include "ads/idle/idle_interstitial_ad_controller.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "core/widgets/countdown.h"
#include "engine/base/date_time.h"
#include "shell/app_controller.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

// More time left than was ever granted means that a clock has moved, and is not counted down.
uint64_t SecondsToCountDown() {
  const uint64_t left = StartNoAdsController::StartNoAdsTimeLeft();
  const TimeSpan granted = TimeSpan::FromHours(StartNoAdsController::StartNoAdsHours());
  // Compares by value whatever the signedness of the two sides. With 2 hours granted, 7200 seconds
  // left are counted down, while 7201 give 0.
  return std::cmp_greater(left, granted.WholeSeconds()) ? 0 : left;
}

}  // namespace

int StartNoAdsController::StartNoAdsHours() {
  return RemoteVars::Get<int>(AppRemoteVars::RemoteVarsStartNoAds);
}

uint64_t StartNoAdsController::StartNoAdsTimeLeft() { return NoAdsClaims::StartNoAdsTimeLeft(); }

void StartNoAdsController::FirstInitializeViaBalancy() {
  const int hours = StartNoAdsHours();
  // With no hours configured the flag stays unset, so a later call can still make the grant.
  if (UserData::HasInitializedStartNoAds() || hours <= 0) return;
  // The claim comes before SecondsToCountDown below, which reads the time left that it starts.
  AppController::ClaimStartNoAds(hours);
  UserData::SetHasInitializedStartNoAds(true);
  onStartNoAdsClaimed.Raise();
  RestartRoutine(countdown, CountDown(SecondsToCountDown()));
}

void StartNoAdsController::SecondInitializeViaBalancy() {
  if (!UserData::HasInitializedStartNoAds()) return;
  const uint64_t seconds = SecondsToCountDown();
  if (seconds > 0) onStartNoAdsClaimed.Raise();
  RestartRoutine(countdown, CountDown(seconds));
}

void StartNoAdsController::Restart() {
  const int hours = StartNoAdsHours();
  if (hours <= 0) SecurePrefs::DeleteKey(NoAdsClaims::PrefsStartNoAds);
  if (const auto idle = IdleInterstitialAdController::Instance()) idle->Run();
  UserData::SetHasInitializedStartNoAds(false);
  RemoteVars::ForceSet(AppRemoteVars::RemoteVarsStartNoAds, hours);
  BalancyManager::Instance()->InitializeStartNoAds();
}

Routine StartNoAdsController::CountDown(uint64_t remainingTimeInSeconds) {
  // Nothing left to count ends the routine without raising the expiry signal.
  if (remainingTimeInSeconds == 0) co_return;
  // By the clock that the hours run on, so that the hours spent in the background count too.
  co_await CountDownTo(&StartNoAdsTimeLeft, [](uint64_t) {});
  onStartNoAdsExpired.Raise();
}

}  // namespace peel
