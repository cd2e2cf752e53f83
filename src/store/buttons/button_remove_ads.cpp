/*
 * Sells the permanent removal of ads from a button, and takes the button away once that is owned.
 * Such buttons all listen to one static signal on the hub, so a purchase made through one has the
 * others check ownership too.
 */
#include "store/buttons/button_remove_ads.h"

#include "engine/ui/controls/button.h"
#include "shell/tib_controller.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

void ButtonRemoveAds::UpdateUI() { TibController::onRefreshRemoveAdsButtons.Raise(); }

void ButtonRemoveAds::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, &ButtonRemoveAds::OnClick);
  TibController::onRefreshRemoveAdsButtons.Connect(this, &ButtonRemoveAds::HideIfOwned);
}

void ButtonRemoveAds::OnEnable() {
  // Before the hub has woken the check is skipped, and left to the next enabling or signal.
  if (TibController::IsReady()) HideIfOwned();
}

void ButtonRemoveAds::HideIfOwned() {
  if (IsActiveAndEnabled() && TibController::HasPermanentRemoveAds()) SetActive(false);
}

void ButtonRemoveAds::OnClick() {
  const auto finish = [this](const IAPManager::PurchaseResult& result) {
    if (result.status != IAPManager::PurchaseStatus::Success) return;
    onPurchased.Raise();
    UpdateUI();
  };
  TibController::PurchaseRemoveAds(purchaseLocation, IAPManager::AfterSave({this, finish}));
}

}  // namespace peel
