/*
 * Follows the paid no-ads time second by second and raises onHourlyAdsExpired when it is gone; a
 * new claim of hours starts the watch again. It also keeps the saved record of a 30-day purchase
 * and brings the panels back when a membership ends.
 */
#include "store/no_ads/prepaid_no_ads_controller.h"

#include <algorithm>
#include <vector>

#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/panel_no_ads_ui.h"

namespace peel {

bool PrepaidNoAdsController::HasPurchasedNoAds30D() const {
  return SecurePrefs::GetBool(PrefsHasPurchased30D);
}

void PrepaidNoAdsController::ResetHasPurchasedNoAds30D() {
  if (HasPurchasedNoAds30D()) SecurePrefs::DeleteKey(PrefsHasPurchased30D);
}

void PrepaidNoAdsController::TriggerNoAds30DPurchasedEvent() {
  // Saved before the signal, so listeners that ask HasPurchasedNoAds30D get the new answer.
  SecurePrefs::SetBool(PrefsHasPurchased30D, true);
  onNoAds30DPurchased.Raise();
}

void PrepaidNoAdsController::HandleHourlyRemoveAdsTimeLeftExpired() {
  RestartRoutine(watcher, WatchRoutine());
}

void PrepaidNoAdsController::OnStart() {
  if (const auto app = AppController::Instance()) {
    app->onClaimHourlyRemoveAds.Connect(
        this, &PrepaidNoAdsController::HandleHourlyRemoveAdsTimeLeftExpired);
  }
  if (const auto membership = MembershipController::Instance()) {
    membership->onSubscriptionExpired.Connect(this, &PrepaidNoAdsController::OnMembershipEnded);
  }
  HandleHourlyRemoveAdsTimeLeftExpired();
}

void PrepaidNoAdsController::OnMembershipEnded() const {
  if (TibController::HasPermanentRemoveAds() || MembershipController::HasMembership()) return;
  // A copy: showing a panel runs its steps, which must not disturb the loop.
  const std::vector<Ref<PanelNoAdsUI>> panels = PanelNoAdsUI::Instances();
  // Activating is enough: the panel's OnEnable calls StartTimer, which picks the look.
  for (const Ref<PanelNoAdsUI>& panel : panels) panel->SetActive(true);
}

Routine PrepaidNoAdsController::WatchRoutine() {
  co_await WaitUntil([] { return SecurePrefs::IsInitialized(); });
  uint64_t left = AppController::HourlyRemoveAdsTimeLeft();
  while (left > 0) {
    co_await WaitSeconds(1);
    // The count falls by at least 1 a pass, even if the clock stalls or steps back: from 10, a
    // reading of 12 gives 9 and a reading of 5 gives 5. Added hours are therefore followed only
    // because a claim restarts the routine.
    left = std::min(left - 1, AppController::HourlyRemoveAdsTimeLeft());
  }
  onHourlyAdsExpired.Raise();
  UserData::SetIsUserWithNoAdsCanPlayOffline(false);
}

}  // namespace peel
