/*
 * Picks which card the shop's bundle section shows and keeps its countdown going. Setup waits
 * until the offer sequence has initialized or live-ops has timed out, then connects to the
 * purchase and cooldown events. Each event runs its step a frame later; the steps show or hide
 * cards, rebuild the layout and start or stop the one timer. With permanent no-ads on, the
 * sequence chooses among three cards; otherwise only the bundle card is in play.
 */
#include "engine/ui/layout/layout.h"
#include "menus/main/menu_snapshots.h"
#include "shell/app_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"

namespace peel {
namespace {

using Self = ShopPrepaidNoAdsBundleController;
using Sequence = PermanentNoAdsController;
using enum Sequence::OfferState;

PrepaidNoAdsBundleController& Bundle() { return *PrepaidNoAdsBundleController::Instance(); }
// A bundle without a cooldown never counts as cooling down.
bool IsBundleCoolingDown() { return Bundle().HasCooldown() && Bundle().IsInCooldown(); }

// Also after live-ops has given up, so that the section never waits for good.
bool IsConfigured() {
  // Either instance may be absent, which counts as not ready, not as an error.
  const Ref<Sequence> sequence = Sequence::Instance();
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  return (sequence && sequence->HasInitialized()) || (liveOps && liveOps->IsTimedOut());
}

}  // namespace

void Self::OnStart() { StartRoutine(SetUpRoutine()); }

void Self::OnEnable() { StartRoutine(ResumeRoutine()); }

// `ResumeRoutine` starts it again when the section is next enabled.
void Self::OnDisable() { timer.Stop(); }

Routine Self::SetUpRoutine() {
  co_await WaitUntil(IsConfigured);
  isPermanentNoAdsEnabled = Sequence::IsOn();
  PrepaidNoAdsBundleController& bundle = Bundle();
  if (isPermanentNoAdsEnabled) {
    bundle.onNoAdsBundleDurationEnd.Connect(this, [this] { Later(&Self::OnDurationEnd); });
    bundle.onNoAdsBundleCooldownEnd.Connect(this, [this] { Later(&Self::OnWindowEnd); });
    bundle.onNoAdsBundlePurchased.Connect(this, [this] { Later(&Self::OnBundlePurchased); });
    PrepaidNoAdsController::Instance()->onNoAds30DPurchased.Connect(
        this, [this] { Later(&Self::On30DPurchased); });
    Sequence::Instance()->onUpdateState.Connect(this, [this] { Later(&Self::OnStateChanged); });
    // The order matters: the first call hides all cards and shows the offered one, and the second
    // then adjusts that for a resting lifetime offer or a cooldown. The other way round, the
    // adjustment would be wiped out.
    OnWindowEnd();
    OnDurationEnd();
  } else if (MenuSnapshots::IsNoAdsBundleCanShow()) {
    bundle.onNoAdsBundleDurationEnd.Connect(this, [this] { Later(&Self::OnDurationEnd); });
    bundle.onNoAdsBundleCooldownEnd.Connect(this, [this] { Later(&Self::OnWindowEnd); });
    bundle.onNoAdsBundlePurchased.Connect(this, [this] { Later(&Self::OnBundlePurchased); });
    OnDurationEnd();
    RefreshContent();
  }
}

Routine Self::ResumeRoutine() {
  co_await WaitUntil(IsConfigured);
  // Set here as well as in `SetUpRoutine`, as both wait separately and the timer depends on it.
  isPermanentNoAdsEnabled = Sequence::IsOn();
  if (isPermanentNoAdsEnabled || MenuSnapshots::IsNoAdsBundleCanShow()) StartTimerIfStopped();
}

void Self::Later(void (Self::*step)()) { StartRoutine(LaterRoutine(step)); }

Routine Self::LaterRoutine(void (Self::*step)()) {
  co_await NextFrame();
  (this->*step)();
}

void Self::StartTimerIfStopped() {
  // Keeps to one timer, however many callers ask for it.
  if (!timer.IsRunning()) timer = StartRoutine(TimerRoutine());
}

Routine Self::TimerRoutine() {
  while (true) {
    const uint64_t left = Bundle().DurationTimeLeft();
    if (isPermanentNoAdsEnabled) {
      // Asked anew every second, so the time goes to the card on offer now, even if the offer
      // changed while the timer ran. The offers that fall to the default have no countdown here.
      switch (Sequence::OfferedShown()) {
        case OfferLifetime:
          view.lifetimeCard->SetTimer(Sequence::TimeLeft());
          break;
        case Offer7DBundle:
          view.sevenDaysCard->SetTimer(Sequence::TimeLeft());
          break;
        case Offer30DBundle:
          view.bundleCard->SetTimer(Sequence::TimeLeft());
          break;
        default:
          break;
      }
    } else {
      // Written before the check for zero, so the last time shown is 0 and not 1.
      view.bundleCard->SetTimer(left);
    }
    if (left == 0) co_return;
    co_await WaitSeconds(1);
  }
}

// Leaves the layout as it is, so callers refresh it once they have finished choosing cards.
void Self::HideBundleCards() const {
  view.bundleCard->SetActive(false);
  view.sevenDaysCard->SetActive(false);
  view.lifetimeCard->SetActive(false);
}

void Self::OnStateChanged() {
  if (IsActiveInHierarchy()) OnWindowEnd();
}

void Self::OnDurationEnd() {
  if (!IsActiveInHierarchy()) return;
  const bool isBought = Bundle().HasPurchasedNoAdsBundle();
  if (isPermanentNoAdsEnabled) {
    if (Sequence::CurrentState() == OfferLifetime && Sequence::OfferedShown() == Offer30DBundle) {
      // The lifetime offer rests: the 30-day bundle stands in for it.
      view.lifetimeCard->SetActive(false);
      if (!isBought) {
        view.bundleCard->SetActive(true);
        StartTimerIfStopped();
      }
    } else if (Sequence::CurrentState() != NonPayer && IsBundleCoolingDown()) {
      // Not reached in the NonPayer state, where a cooldown leaves the cards alone.
      HideBundleCards();
    }
  } else if (IsBundleCoolingDown()) {
    view.bundleCard->SetActive(false);
  }
  RefreshContent();
}

void Self::OnWindowEnd() {
  bool wantsTimer = false;
  const bool isBought = Bundle().HasPurchasedNoAdsBundle();
  if (isPermanentNoAdsEnabled) {
    // Starting from nothing shown means that at most one card is visible afterwards.
    HideBundleCards();
    // Only a bought bundle with time still left suppresses every card. Paid time without that
    // purchase, or a purchase whose time has run out, still gets an offer.
    if (!(AppController::HourlyRemoveAdsTimeLeft() > 0 && isBought)) {
      switch (Sequence::OfferedShown()) {
        case NonPayer:
          view.bundleCard->SetActive(true);
          view.bundleCard->HideTimer();
          break;
        case OfferLifetime:
          view.lifetimeCard->SetActive(true);
          wantsTimer = true;
          break;
        case Offer7DBundle:
          view.sevenDaysCard->SetActive(true);
          wantsTimer = true;
          break;
        case Offer30DBundle:
          view.bundleCard->SetActive(true);
          wantsTimer = true;
          break;
        // None of this section's three cards sells this offer, so it stays empty.
        case Offer30D:
          break;
      }
    }
  } else if (!isBought) {
    view.bundleCard->SetActive(true);
    wantsTimer = true;
  }
  RefreshContent();
  // The old timer always ends here, and a new one starts only for a card that counts down.
  timer.Stop();
  if (wantsTimer) timer = StartRoutine(TimerRoutine());
}

void Self::OnBundlePurchased() {
  HideBundleCards();
  RefreshContent();
  timer.Stop();
}

void Self::On30DPurchased() {
  // A bought bundle is left to its own event, and a card offered to a NonPayer stays up.
  if (!Bundle().HasPurchasedNoAdsBundle() && Sequence::OfferedShown() != NonPayer) {
    OnBundlePurchased();
  }
}

// Rebuilt at once, so the section fits the cards that are now visible.
void Self::RefreshContent() const { Layouts::RebuildNow(*view.content); }

}  // namespace peel
