/*
 * Moves the player through a saved sequence of no-ads offers and opens the popup that fits the
 * current step. Signals connected in OnStart drive it: a sale that ends with nothing bought counts
 * as a refusal, and paid time that ends after a purchase leads back to the 30-day bundle.
 * UpdateState works out and saves the next step, opens a fresh sale window, then tells listeners
 * and saves progress. The step, the count of grants and the started flag live in SecurePrefs,
 * while the window itself belongs to the bundle controller.
 */
#include "store/no_ads/permanent_no_ads_controller.h"

#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"

namespace peel {
namespace {

using OfferState = PermanentNoAdsController::OfferState;
using enum OfferState;

constexpr int GrantsForLifetimeOffer = 2;

// This and Prepaid dereference the instance unchecked, so code that calls them needs both
// controllers in the scene.
PrepaidNoAdsBundleController& Bundle() { return *PrepaidNoAdsBundleController::Instance(); }
PrepaidNoAdsController& Prepaid() { return *PrepaidNoAdsController::Instance(); }

bool IsBundleCoolingDown() { return Bundle().HasCooldown() && Bundle().IsInCooldown(); }
bool HasBoughtAnOffer() {
  return Bundle().HasPurchasedNoAdsBundle() || Prepaid().HasPurchasedNoAds30D();
}
bool HasPaidTime() { return AppController::HourlyRemoveAdsTimeLeft() > 0; }

void SetState(OfferState state) {
  SecurePrefs::SetInt(PermanentNoAdsController::PrefsFlowStep, static_cast<int>(state));
}

// Refusals lead from the 30-day bundle to the 7-day one, then on by the grants counted: with 1 the
// player becomes NonPayer, with 2 the lifetime offer follows. Everything else, a purchase at any
// step included, returns to the 30-day bundle.
OfferState StateAfter(OfferState state, bool declined, int grants) {
  if (declined && state == Offer30DBundle) return Offer7DBundle;
  if (declined && state == Offer7DBundle)
    return grants < GrantsForLifetimeOffer ? NonPayer : OfferLifetime;
  return Offer30DBundle;
}

// Opens a fresh sale window, and has the next ad break lead to an offer again.
void ResetNoAdsBundle() {
  UserData::ResetOfferRemoveAdsCounter();
  Prepaid().ResetHasPurchasedNoAds30D();
  // The old end time has to go before the set-up below, which would otherwise resume the saved
  // window instead of opening a new one.
  Bundle().ResetNoAdsBundleEnabled();
  Bundle().SetupNoAdsBundleEnabled();
}

template <class Popup>
void ShowIfPresent() {
  if (const Ref<Popup> popup = Popup::Instance()) popup->Show();
}

template <class Popup>
bool IsShowing() {
  const Ref<Popup> popup = Popup::Instance();
  return popup && popup->IsShowing();
}

}  // namespace

OfferState PermanentNoAdsController::CurrentState() {
  return static_cast<OfferState>(SecurePrefs::GetInt(PrefsFlowStep));
}

OfferState PermanentNoAdsController::OfferedShown() {
  const OfferState state = CurrentState();
  return state == OfferLifetime && IsBundleCoolingDown() ? Offer30DBundle : state;
}

uint64_t PermanentNoAdsController::TimeLeft() {
  // The two differ only while the 30-day offer stands in for the lifetime one, and it stays up
  // just as long as the cooldown does.
  return OfferedShown() == CurrentState() ? Bundle().DurationTimeLeft()
                                          : Bundle().CooldownTimeLeft();
}

int PermanentNoAdsController::NoAdsPurchasedCount() {
  return SecurePrefs::GetInt(PrefsPurchasedCount);
}

void PermanentNoAdsController::IncrementPurchasedCount() {
  SecurePrefs::AddInt(PrefsPurchasedCount, 1);
}

bool PermanentNoAdsController::PermanentNoAdsFlowStarted() {
  return SecurePrefs::GetBool(PrefsFlowStarted);
}

void PermanentNoAdsController::ShowOfferPopup() {
  // The 30-day offer with and without the bundle share one popup. NonPayer opens nothing, and a
  // popup absent from the scene is passed over.
  switch (OfferedShown()) {
    case Offer30DBundle:
    case Offer30D:
      return ShowIfPresent<PrepaidNoAdsPopupUIController>();
    case Offer7DBundle:
      return ShowIfPresent<NoAds7DaysPopupUIController>();
    case OfferLifetime:
      return ShowIfPresent<NoAdsLifetimePopupUIController>();
    case NonPayer:
      return;
  }
}

bool PermanentNoAdsController::IsOfferShowing() {
  return IsShowing<PrepaidNoAdsPopupUIController>() || IsShowing<NoAds7DaysPopupUIController>() ||
         IsShowing<NoAdsLifetimePopupUIController>();
}

void PermanentNoAdsController::SetupPermanentNoAdsEnabled() {
  UpdateEnabled();
  // Set after the switch has been read, so that whoever waits for HasInitialized finds its settled
  // value.
  hasInitialized = true;
  if (!isEnabledOnStart) return;

  if (!PermanentNoAdsFlowStarted()) {
    // Paid time from before the sequence runs out first. The started flag stays unset, so a later
    // set-up tries again.
    if (HasPaidTime()) return;
    const bool offersBundle = CurrentState() == Offer30DBundle || CurrentState() == Offer7DBundle;
    if (offersBundle && IsBundleCoolingDown()) ResetNoAdsBundle();
  }
  if (HasPaidTime()) return;
  AppController::ClearHourlyRemoveAds();
  Bundle().ResetNoAdsBundleEnabled();
  SecurePrefs::SetBool(PrefsFlowStarted, true);
}

void PermanentNoAdsController::UpdateEnabled() {
  isEnabledOnStart = RemoteVars::IsOn(AppRemoteVars::RemoteVarsPermanentNoAdsEnabled);
}

void PermanentNoAdsController::OnStart() {
  using Self = PermanentNoAdsController;
  if (const auto app = AppController::Instance()) {
    app->onClaimHourlyRemoveAds.Connect(this, &Self::OnHoursGranted);
  }
  if (const auto bundle = PrepaidNoAdsBundleController::Instance()) {
    bundle->onNoAdsBundleDurationEnd.Connect(this, &Self::OnBundleDurationEnded);
    bundle->onNoAdsBundleCooldownEnd.Connect(this, &Self::OnBundleWindowPassed);
  }
  if (const auto prepaid = PrepaidNoAdsController::Instance()) {
    prepaid->onNoAds30DPurchased.Connect(this, &Self::On30DPurchased);
    prepaid->onHourlyAdsExpired.Connect(this, &Self::OnPaidTimeOver);
  }
}

void PermanentNoAdsController::OnHoursGranted() {
  // Each claim of hours counts once, whichever offer it came from. The count decides later whether
  // refusing the 7-day bundle leads to the lifetime offer.
  if (isEnabledOnStart && CurrentState() != NonPayer) IncrementPurchasedCount();
}

void PermanentNoAdsController::On30DPurchased() {
  // A bundle purchase must not be recorded as the plain 30-day step, hence the test of its own
  // record.
  if (isEnabledOnStart && !Bundle().HasPurchasedNoAdsBundle() && CurrentState() != NonPayer) {
    SetState(Offer30D);
  }
}

void PermanentNoAdsController::OnBundleDurationEnded() {
  // The bundle controller repeats this signal each second after a sale ends, so a buyer must be
  // kept from counting as a refusal. For the two bundle steps, UpdateState opens a new window, and
  // the next refusal can come only when that one ends.
  if (isEnabledOnStart && !HasBoughtAnOffer()) UpdateState(/*declined=*/true);
}

void PermanentNoAdsController::OnBundleWindowPassed() {
  // The lifetime offer is not left by refusal. Its sale and cooldown pass in full, then a fresh
  // sale opens at the same step, unless paid time is running.
  if (isEnabledOnStart && CurrentState() == OfferLifetime && !HasPaidTime()) ResetNoAdsBundle();
}

void PermanentNoAdsController::OnPaidTimeOver() {
  // The watcher raises this also when there was no paid time to begin with; the purchase records
  // tell that case from a purchase that has run out.
  if (HasBoughtAnOffer()) UpdateState(/*declined=*/false);
}

void PermanentNoAdsController::UpdateState(bool declined) {
  const OfferState state = CurrentState();
  // This one is declined every second for as long as its cooldown lasts.
  if (declined && state == OfferLifetime) return;
  if (state != NonPayer) {
    // Save the step before opening the window: HasCooldown reads the saved step, and a move to
    // OfferLifetime must already be visible for the new window to get its cooldown end.
    SetState(StateAfter(state, declined, NoAdsPurchasedCount()));
    ResetNoAdsBundle();
  }
  // Raised after the step and window are in place, so listeners read the new offer.
  onUpdateState.Raise();
  TibController::Instance()->SaveProgress();
}

}  // namespace peel
