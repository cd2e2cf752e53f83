/*
 * Decides when four of the popups show, what they sell and what follows a purchase. Three of them
 * wrap the shared offer popup: waking attaches the buttons and hides the window, Show picks a
 * section, Update polls its price while the window is up, and a granted purchase hides the popup
 * and presents what was bought. The plain removal of ads keeps its own flag, price poll and tweens
 * instead, and pauses a running level. All purchases pass through Buy, which acts on success
 * alone.
 */
#include "store/no_ads/no_ads_popups.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/save/remote_vars.h"
#include "engine/base/clock.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/purchases/hub_purchases.h"
#include "store/no_ads/no_ads_content.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/packs/store_packs.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

using Status = IAPManager::PurchaseStatus;

// Used without a check, so AddNoAdsToMain must have added this controller before an offer is
// shown.
PrepaidNoAdsBundleController& Bundle() { return *PrepaidNoAdsBundleController::Instance(); }
const NoAdsContent::Locations& Locations() { return NoAdsContent::Get().locations; }

/// Buys `id`, and runs `onSuccess` once the store has granted it.
template <class Owner>
void Buy(Owner* owner, const std::string& id, const std::string& location,
         std::function<void()> onSuccess) {
  // With a status other than success nothing happens here, so the popup stays open for another
  // try. The owner goes along with the callback because each `onSuccess` in use captures it.
  IAPManager::Instance()->Purchase(
      id, location,
      IAPManager::AfterSave(
          {owner, [onSuccess = std::move(onSuccess)](const IAPManager::PurchaseResult& result) {
             if (result.status == Status::Success) onSuccess();
           }}));
}

}  // namespace

// ---- The 30-day offer

void PrepaidNoAdsPopupUIController::OnWake() {
  core.Attach(
      *this, [this] { Purchase30D(); }, [this] { PurchaseBundle(); });
  // IsShowing reads whether the window is active, so leaving it on would start the polling before
  // the first Show.
  core.Parts().popup->window->SetActive(false);
}

void PrepaidNoAdsPopupUIController::Show() {
  if (!core.BeginShow()) return;
  // A bundle bought within the sequence of offers keeps showing even in the cooldown. For example,
  // in the cooldown a past buyer sees the bundle while the sequence is on, and the 30-day section
  // while it is off.
  const bool sequenceBoughtBundle =
      PermanentNoAdsController::IsOn() && Bundle().HasPurchasedNoAdsBundle();
  if ((MenuSnapshots::IsNoAdsBundleCanShow() && !Bundle().IsInCooldown()) || sequenceBoughtBundle) {
    core.ShowBundleSection(*StorePacks::Get().prepaidNoAdsBundlePack);
  } else {
    core.ShowTimedSection();
    // Must be set before PopIn, which sets the icon breathing only if it is active.
    if (const Ref<Node> icon = core.Parts().timed.pulse) {
      icon->SetActive(RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsOfflinePlay));
    }
  }
  core.PopIn();
}

// The price is asked for while the popup shows, from its first frame on, so that an idle screen
// does no work for it.
void PrepaidNoAdsPopupUIController::Update() {
  if (!core.IsShowing()) return;
  // Poll writes into whichever section shows, so the id has to be chosen by the same flag;
  // otherwise one product would carry the other's price.
  if (core.IsShowingBundle()) {
    core.Poll(AppController::PrepaidNoAdsBundleId(), Clock::Get().DeltaTime());
  } else {
    core.Poll(AppController::Instance()->PrepaidNoAdsId(), Clock::Get().DeltaTime());
  }
}

void PrepaidNoAdsPopupUIController::Purchase30D() {
  // Hides through the core and not through Close, so that a purchase doesn't raise `onDeclined`.
  // The reward follows at once, without waiting for the window to shrink.
  Buy(this, AppController::Instance()->PrepaidNoAdsId(), Locations().prepaidPopup, [this] {
    core.Hide();
    NoAdsOffers::ShowBoughtTime(NoAdsOffers::PrepaidPack());
  });
}

void PrepaidNoAdsPopupUIController::PurchaseBundle() {
  Buy(this, AppController::PrepaidNoAdsBundleId(), Locations().prepaidPopup, [this] {
    core.Hide();
    NoAdsOffers::ShowBoughtBundle(*StorePacks::Get().prepaidNoAdsBundlePack);
  });
}

// ---- The 7-day offer

void NoAds7DaysPopupUIController::OnWake() {
  // There is no timed product, so its callback is empty and never connected.
  core.Attach(*this, {}, [this] { Purchase(); });
  core.Parts().popup->window->SetActive(false);
}

void NoAds7DaysPopupUIController::Show() {
  if (!core.BeginShow()) return;
  // In the cooldown nothing is on sale: the section stays as it was.
  if (!Bundle().IsInCooldown()) core.ShowBundleSection(*StorePacks::Get().noAds7DaysBundlePack);
  core.PopIn();
}

void NoAds7DaysPopupUIController::Update() {
  // Both checks are needed: in the cooldown the window can be up with no section chosen, and then
  // no price is asked for.
  if (core.IsShowing() && core.IsShowingBundle()) {
    core.Poll(AppController::NoAds7DaysBundleId(), Clock::Get().DeltaTime());
  }
}

void NoAds7DaysPopupUIController::Purchase() {
  Buy(this, AppController::NoAds7DaysBundleId(), Locations().sevenDaysPopup, [this] {
    core.Hide();
    NoAdsOffers::ShowBoughtBundle(*StorePacks::Get().noAds7DaysBundlePack);
  });
}

// ---- The lifetime offer

void NoAdsLifetimePopupUIController::OnWake() {
  core.Attach(*this, {}, [this] { Purchase(); });
  core.Parts().popup->window->SetActive(false);
}

void NoAdsLifetimePopupUIController::Show() {
  if (!core.BeginShow()) return;
  // The lifetime offer has no cooldown of its own and follows that of the bundles.
  if (!Bundle().IsInCooldown()) core.ShowBundleSection(*NoAdsContent::Get().lifetimePack);
  core.PopIn();
}

void NoAdsLifetimePopupUIController::Update() {
  if (core.IsShowing() && core.IsShowingBundle()) {
    core.Poll(AppController::NoAdsLifetimeId(), Clock::Get().DeltaTime());
  }
}

void NoAdsLifetimePopupUIController::Purchase() {
  Buy(this, AppController::NoAdsLifetimeId(), Locations().lifetimePopup, [this] {
    core.Hide();
    NoAdsOffers::ShowBoughtLifetime(*NoAdsContent::Get().lifetimePack);
  });
}

// ---- The plain removal of ads

void NoAdsOnlyPopupUIController::OnWake() {
  view.buttonClaim->onClick.Connect(this, &NoAdsOnlyPopupUIController::Claim);
  // Closing goes straight to Hide, as this popup has no decline to report.
  view.popup->buttonClose->onClick.Connect(this, &NoAdsOnlyPopupUIController::Hide);
}

void NoAdsOnlyPopupUIController::Show() {
  // The order counts: with the permanent right owned, `isShowing` isn't touched. Otherwise it is
  // tested and set in one step, so a second call while the popup is open doesn't pause the level
  // again.
  if (HubPurchases::HasPermanentRemoveAds() || std::exchange(isShowing, true)) return;
  if (const auto level = GameController::Instance()) level->PauseGame(this);
  const View& parts = view;
  parts.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(parts.popup->overlay, ui::DimmerOpacity, ui::PopInSeconds);
  parts.popup->buttonClose->SetActive(false);
  // The price is asked for from the first frame on; until the store has it there is nothing to buy.
  price = {};
  // Text and button start over here, and a PricePoll reports a price only once. With the old poll
  // kept, a second showing would stay at the loading text.
  parts.textPrice->SetText(NoAdsOffers::LoadingText);
  parts.buttonClaim->SetInteractable(false);
  TweenShortcuts::ScaleIn(parts.popup->window, ui::PopInSeconds)
      .OnComplete([parts] {
        parts.popup->buttonClose->SetInteractable(true);
        TweenShortcuts::ScaleIn(parts.popup->buttonClose, ui::PopInSeconds);
        parts.shine->Play();
        if (parts.sparkle) parts.sparkle->SetActive(true);
      })
      .Owner(*this);
}

void NoAdsOnlyPopupUIController::Update() {
  if (!isShowing) return;
  price.Track(AppController::Instance()->RemoveAdsId());
  const std::optional<std::string> known = price.Poll(Clock::Get().DeltaTime());
  if (!known) return;
  view.textPrice->SetText(*known);
  view.buttonClaim->SetInteractable(true);
}

void NoAdsOnlyPopupUIController::Hide() {
  // Lets one Hide through per Show, which keeps the level's pause and unpause paired. A purchase
  // granted after the player has closed the popup ends here.
  if (!std::exchange(isShowing, false)) return;
  if (const auto level = GameController::Instance()) level->UnpauseGame(this);
  const View& parts = view;
  parts.popup->buttonClose->SetInteractable(false);
  parts.popup->overlay->SetActive(false);
  TweenShortcuts::ScaleOut(parts.popup->window, ui::PopInSeconds)
      .OnComplete([parts] {
        if (parts.sparkle) parts.sparkle->SetActive(false);
        parts.shine->Stop();
        parts.popup->window->SetActive(false);
      })
      .Owner(*this);
}

void NoAdsOnlyPopupUIController::Claim() {
  Buy(this, AppController::Instance()->RemoveAdsId(), Locations().noAdsOnlyPopup, [this] {
    // Locked at once, so that it can't be bought again while the window shrinks.
    view.buttonClaim->SetInteractable(false);
    Hide();
  });
}

}  // namespace peel
