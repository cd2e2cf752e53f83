/*
 * Runs the life of an offer popup. The owner calls Attach once; each showing then goes through
 * BeginShow, a choice of section and PopIn, while Poll runs per frame until the store's price
 * arrives and unlocks buying. The flag set by the choice of section decides which one PopIn sets
 * breathing and Poll fills. Close declines and then hides, while a purchase calls Hide directly
 * and so declines nothing. Buttons, tweens and the timer routine all belong to the owner, so
 * Attach has to come first.
 */
#include "store/no_ads/no_ads_offer_popup.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/save/remote_vars.h"
#include "shell/application/app_remote_vars.h"
#include "shell/purchases/hub_purchases.h"

namespace peel {
namespace {

constexpr float PopOutSeconds = 0.15f;

// Lets callers pass parts that a popup was built without, such as `timed.root` where there is only
// one section.
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void NoAdsOfferSection::ShowDetails() const {
  const bool offline = RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsOfflinePlay);
  const bool banner = RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsBanner);
  SetActive(offlineOn, offline);
  SetActive(offlineOff, !offline);
  SetActive(bannerOn, banner);
  SetActive(bannerOff, !banner);
}

void NoAdsOfferSection::PlayShine() const {
  if (shine) shine->Play();
}

void NoAdsOfferSection::StopShine() const {
  if (shine) shine->Stop();
}

void NoAdsOfferPopup::Attach(Component& newOwner, std::function<void()> buyTimed,
                             std::function<void()> buyBundle) {
  owner = &newOwner;
  view.popup->buttonClose->onClick.Connect(&newOwner, [this] { Close(); });
  if (view.timed.buttonBuy) view.timed.buttonBuy->onClick.Connect(&newOwner, std::move(buyTimed));
  if (view.bundle.buttonBuy) {
    view.bundle.buttonBuy->onClick.Connect(&newOwner, std::move(buyBundle));
  }
  // A popup of one section has no timed buy button, so that section is skipped. Buying stays
  // locked until Poll has a price to show.
  for (NoAdsOfferSection* section : {&view.timed, &view.bundle}) {
    if (!section->buttonBuy) continue;
    section->buttonBuy->SetInteractable(false);
    if (section->textPrice) section->textPrice->SetText(NoAdsOffers::LoadingText);
    if (section->textDiscount) section->textDiscount->SetText(NoAdsOffers::DiscountText());
  }
  view.popup->buttonClose->SetInteractable(false);
  view.popup->buttonClose->SetActive(false);
}

bool NoAdsOfferPopup::IsShowing() const { return view.popup->window->IsActive(); }

// Clearing the flag matters when the caller then picks no section: the bundle doesn't count as
// shown, and the 7-day and lifetime popups ask for no price.
bool NoAdsOfferPopup::BeginShow() {
  if (HubPurchases::HasPermanentRemoveAds()) return false;
  view.popup->buttonClose->SetInteractable(false);
  view.popup->buttonClose->SetActive(false);
  view.popup->window->SetActive(false);
  view.popup->overlay->SetActive(true);
  isShowingNoAdsBundle = false;
  TweenShortcuts::FadeIn(view.popup->overlay, ui::DimmerOpacity, ui::PopInSeconds);
  return true;
}

void NoAdsOfferPopup::ShowBundleSection(const IAPPackSO& pack) {
  isShowingNoAdsBundle = true;
  SetActive(view.timed.root, false);
  view.bundle.root->SetActive(true);
  if (view.bundle.bonusParent) {
    NoAdsOffers::RebuildBonusCards(*view.bundle.bonusParent, pack, view.bundle.bonusCards);
  }
  if (view.bundle.textTimer) {
    // Restarted through the one handle, so that a second showing doesn't leave two countdowns
    // writing to the same text.
    owner->RestartRoutine(bundleTimer, NoAdsOffers::BundleTimerRoutine(view.bundle.textTimer));
  }
  view.bundle.ShowDetails();
}

void NoAdsOfferPopup::ShowTimedSection() {
  isShowingNoAdsBundle = false;
  SetActive(view.bundle.root, false);
  view.timed.root->SetActive(true);
  view.timed.ShowDetails();
}

void NoAdsOfferPopup::PopIn() {
  const Ref<ui::PopupFrame> popup = view.popup;
  NoAdsOfferSection& shown = Shown();
  const Ref<Node> pulse = shown.pulse;
  TweenShortcuts::ScaleIn(popup->window, ui::PopInSeconds)
      .OnStart([pulse] {
        // The 30-day section breathes its offline-play icon, which the remote switch may have
        // hidden before this point.
        if (pulse && pulse->IsActiveInHierarchy()) NoAdsOffers::Breathe(*pulse);
      })
      .OnComplete([this, popup] {
        popup->buttonClose->SetInteractable(true);
        TweenShortcuts::ScaleIn(popup->buttonClose, ui::PopInSeconds);
        view.timed.PlayShine();
        view.bundle.PlayShine();
      })
      .Owner(*owner);
}

// The price is handed out in one frame only, and later calls return early. Text and button keep
// what they were given, so showing the same product again needs no new answer from the store.
void NoAdsOfferPopup::Poll(const std::string& productId, float deltaTime) {
  NoAdsOfferSection& section = Shown();
  if (section.price.Track(productId) && section.textPrice) {
    section.textPrice->SetText(NoAdsOffers::LoadingText);
  }
  const std::optional<std::string> price = section.price.Poll(deltaTime);
  if (!price) return;
  if (section.textPrice) section.textPrice->SetText(*price);
  section.buttonBuy->SetInteractable(true);
}

void NoAdsOfferPopup::Close() {
  onDeclined.Raise();
  Hide();
}

void NoAdsOfferPopup::Hide(Callback<> onComplete) {
  const Ref<ui::PopupFrame> popup = view.popup;
  // Locked before the window shrinks, so that a second tap can't decline again.
  popup->buttonClose->SetInteractable(false);
  bundleTimer.Stop();
  popup->overlay->SetActive(false);
  // The window stays active while it shrinks, so IsShowing is true for another 0.15 seconds. It is
  // switched off before `onComplete` runs, which therefore finds the popup already closed.
  TweenShortcuts::ScaleOut(popup->window, PopOutSeconds)
      .OnComplete([this, popup, onComplete = std::move(onComplete)] {
        view.timed.StopShine();
        view.bundle.StopShine();
        for (const Ref<Node>& pulse : {view.timed.pulse, view.bundle.pulse}) {
          if (pulse) NoAdsOffers::StopBreathing(*pulse);
        }
        popup->window->SetActive(false);
        if (onComplete) onComplete();
      })
      .Owner(*owner);
}

}  // namespace peel
