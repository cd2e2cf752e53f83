/*
 * Runs the card of 30 days without ads, which shows either an offer to buy or the time left with a
 * button to extend it. Starting, being shown again and a claim of paid time all lead to
 * `StartTimer`, which reads the time left from AppController, picks the side and starts a
 * countdown if none is running. When the bundle is enabled on start, the card opens on the buying
 * side and none of these starts a timer. Both buttons make the same purchase.
 */
#include "core/effects/image_shine_effect.h"
#include "core/save/remote_vars.h"
#include "core/util/time_format.h"
#include "core/widgets/countdown.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menus/main/menu_snapshots.h"
#include "shell/app_controller.h"
#include "store/cards/iap_pack.h"
#include "store/no_ads/no_ads_offer_parts.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

std::string PrepaidNoAdsShopItemUI::Description(bool banner, bool offlinePlay) {
  const std::string first = std::string(Description1Text);
  // Carries a line break between its two sentences. The text for both switches on is put together
  // without it and so stays on one line.
  const std::string extend = std::string(Description2Text) + "\n" + Description3Text;
  if (banner && offlinePlay) {
    return first + ". " + Description2Text + Description3Text + PlayWithoutInternetText +
           For30DaysText;
  }
  // With the banner alone this reads "Removes full screen ads. Keeps ads for rewards and banners
  // for 30 days. ", then "No auto renewal. " and "Extend it when you want" on lines of their own.
  if (banner) return first + For30DaysText + ". " + "\n" + extend;
  if (offlinePlay) return first + ". " + extend + PlayWithoutInternetText;
  return first + ". " + extend;
}

void PrepaidNoAdsShopItemUI::OnStart() {
  view.buttonBuy->onClick.Connect(this, &PrepaidNoAdsShopItemUI::Buy);
  view.buttonExtend->onClick.Connect(this, &PrepaidNoAdsShopItemUI::Buy);
  // `OnEnable` does nothing until this is set, which leaves the first reading of the time to this
  // method.
  isStarted = true;
  if (MenuSnapshots::IsNoAdsBundleEnabledOnStart()) {
    view.expiryTimer->SetActive(false);
    ShowActive(false);
  } else {
    view.expiryTimer->SetActive(true);
    AppController::Instance()->onClaimHourlyRemoveAds.Connect(this,
                                                              &PrepaidNoAdsShopItemUI::StartTimer);
    StartTimer();
  }
  const bool banner = RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsBanner);
  const std::string description =
      Description(banner, RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsOfflinePlay));
  view.textDescriptionInactive->SetText(description);
  view.textDescriptionActive->SetText(description);
  view.bannerOn->SetActive(banner);
  view.bannerOff->SetActive(!banner);
}

void PrepaidNoAdsShopItemUI::StartTimer() {
  remainingTimeInSeconds = AppController::HourlyRemoveAdsTimeLeft();
  if (!MenuSnapshots::IsNoAdsBundleEnabledOnStart()) {
    view.textTimer->SetText(
        LongExtensions::ToCustomTimeFormat(static_cast<int64_t>(remainingTimeInSeconds)));
  }
  ShowActive(remainingTimeInSeconds > 0);
  // A running countdown is left alone, as it follows the clock function and not a fixed number. A
  // hidden card starts none; `OnEnable` comes back here when it is shown.
  if (IsActiveInHierarchy() && remainingTimeInSeconds > 0 && !countdown.IsRunning()) {
    countdown = StartRoutine(CountDownRoutine());
  }
}

Routine PrepaidNoAdsShopItemUI::CountDownRoutine() {
  co_await CountDownTo(&AppController::HourlyRemoveAdsTimeLeft, [this](uint64_t left) {
    remainingTimeInSeconds = left;
    view.textTimer->SetText(LongExtensions::ToCustomTimeFormat(static_cast<int64_t>(left)));
  });
  // The time has run out, so the card turns back into an offer.
  ShowActive(false);
}

// A shop that was put away ends the countdown; shown again, the card reads its clock anew.
void PrepaidNoAdsShopItemUI::OnEnable() {
  if (isStarted && !MenuSnapshots::IsNoAdsBundleEnabledOnStart()) StartTimer();
}

void PrepaidNoAdsShopItemUI::ShowActive(bool active) {
  // Exactly one root ends up active. Both shines are stopped before the visible side's one plays.
  view.inactiveRoot->SetActive(!active);
  view.activeRoot->SetActive(active);
  (active ? view.shineBuy : view.shineExtend)->Stop();
  (active ? view.shineExtend : view.shineBuy)->Stop();
  (active ? view.shineExtend : view.shineBuy)->Play();
}

void PrepaidNoAdsShopItemUI::Update() {
  // Only the buy button's text belongs to the IAPPack, so its price is copied over whenever it
  // differs, which also catches one that arrives late.
  if (view.textExtendPrice->GetText() != view.textPrice->GetText()) {
    view.textExtendPrice->SetText(view.textPrice->GetText());
  }
  // The extension sells the card's pack, at the card's price: it waits for it as the card does.
  view.buttonExtend->SetInteractable(view.card->IsPriceInitialized());
}

void PrepaidNoAdsShopItemUI::Buy() {
  if (!view.card->IsPriceInitialized()) return;
  // Each card sells its own price of the 30 days, which is the one being tried while it shows.
  const Ref<IAPPack> card = view.card;
  IAPManager::Instance()->Purchase(
      card->ProductId(), card->PurchaseLocation(),
      IAPManager::AfterSave({this, [card](const IAPManager::PurchaseResult& result) {
                               // Without a success the card stays as it was, with no event and
                               // nothing shown.
                               if (result.status != IAPManager::PurchaseStatus::Success) return;
                               card->onPurchased.Raise();
                               NoAdsOffers::ShowBoughtTime(*card->Pack());
                             }}));
}

void PrepaidNoAdsBubbleInfoUI::OnEnable() {
  // Read at each opening, so a switch that changed in between is followed.
  linePlayWithoutInternet->SetActive(RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsOfflinePlay));
}

}  // namespace peel
