/*
 * Connects the store to the hub, keeps the permanent ad-free right and shows the messages that
 * follow a purchase. CreateIAPLauncher makes the connections and lists the products for the
 * launcher. After that a validated receipt leads to OnPurchaseCompleted and a failure to
 * OnPurchaseFailed. A fulfilled purchase asks for a save, and a finished save confirms it to the
 * store.
 */
#include "shell/purchases/hub_purchases.h"

#include "core/player/grant.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "platform/alerts.h"
#include "platform/audio_ads.h"
#include "shell/tib_controller.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

constexpr const char* AlertTitle = "Purchase";
// Several purchases restored at once get one message between them.
constexpr double SecondsBetweenThanks = 1;

}  // namespace

std::string HubPurchases::IAPRemoveAds() { return ProductIdOf("ads.remove"); }

bool HubPurchases::HasPermanentRemoveAds() { return SecurePrefs::GetBool(PrefsRemoveAds); }

bool HubPurchases::HasRemoveAds() const {
  // Tested before the call, because calling an empty std::function throws. It stays empty until
  // PurchaseGrants attaches its hooks.
  return HasPermanentRemoveAds() || (customHasRemoveAds && customHasRemoveAds());
}

void HubPurchases::ApplyRemoveAds() {
  // Stored before the signal, so a button that asks HasPermanentRemoveAds while refreshing sees
  // the new right.
  SecurePrefs::SetBool(PrefsRemoveAds, true);
  onRefreshRemoveAdsButtons.Raise();
  ApplyRemoveAdsEffect();
}

void HubPurchases::ApplyRemoveAdsEffect() {
  if (AudioAds::Exists() && AudioAds::Get().HasAdBegunPlaying()) AudioAds::Get().Stop();
}

void HubPurchases::PurchaseRemoveAds(std::string purchaseLocation,
                                     IAPManager::PurchaseCallback callback) {
  IAPManager::Instance()->Purchase(IAPRemoveAds(), std::move(purchaseLocation),
                                   std::move(callback));
}

std::optional<std::string> HubPurchases::RemoveAdsPrice() {
  return IAPManager::Instance()->GetProductCompletePrice(IAPRemoveAds());
}

IAPLauncher HubPurchases::CreateIAPLauncher() {
  TibController* hub = &*TibController::Instance();
  IAPManager& store = *IAPManager::Instance();
  store.onInitialized.Connect(hub,
                              [this](bool success) { onInAppPurchaseInitialized.Raise(success); });
  store.onReceiptValidated.Connect(
      hub, [this](const Product& product, const std::string&) { OnPurchaseCompleted(product); });
  store.onPurchaseStarted.Connect(hub, [this](const std::string&) { isInIAPTransaction = true; });
  store.onPurchaseFailed.Connect(hub,
                                 [this](const Product&, bool cancelled, const std::string& reason) {
                                   OnPurchaseFailed(cancelled, reason);
                                 });

  // Paid goods are always in one of two places: in the save file, or still owed by the store.
  store.onPurchaseFulfilled.Connect(hub, &TibController::SaveProgress);
  // Confirmation follows the save and not the grant: if the application ends between the two, the
  // store still owes the purchase.
  hub->onProgressSaved.Connect(&store, &IAPManager::ConfirmFulfilledPurchases);

  onRefreshRemoveAdsButtons.Raise();
  IAPLauncher launcher;
  launcher.SetListener(store).AddProduct(IAPRemoveAds(), ProductType::NonConsumable);
  // iapItems must be filled before this runs; with an empty catalogue the launcher knows only the
  // remove-ads product.
  for (const ProductDefinition& item : iapItems) launcher.AddProduct(item.id, item.type);
  return launcher;
}

void HubPurchases::OnPurchaseCompleted(const Product& product) {
  if (product.id == IAPRemoveAds()) ApplyRemoveAds();

  const bool isSilenced = std::exchange(dontShowSubscriptionPopup, false) && dontShowIAPPopups;
  const double now = Clock::Get().Time();
  // Purchases at 100.0, 100.2 and 101.5 seconds give two messages: the second is 0.2 after the
  // last one shown, the third 1.5. The time moves only when a message is let through, so silent
  // purchases do not prolong the pause.
  if (isSilenced || product.type == ProductType::Subscription ||
      now - lastShownIAPPopup <= SecondsBetweenThanks) {
    return;
  }
  lastShownIAPPopup = now;
  Grant::AfterCommit([] { Alerts::Get().Show(AlertTitle, "Thank you for the purchase!"); });
}

void HubPurchases::OnPurchaseFailed(bool cancelled, const std::string& reason) const {
  if (dontShowIAPPopups) return;
  Alerts::Get().Show(AlertTitle,
                     cancelled ? "Purchase cancelled "
                               : "Purchase failed (" + reason + ")... Please try again later!");
}

}  // namespace peel
