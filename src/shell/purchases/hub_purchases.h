#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/purchasing/iap_launcher.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

/// The hub's share of purchasing: the right to play without ads, the store's launcher, the messages
/// that follow a purchase, and saving it. TibController derives from it.
class HubPurchases {
 public:
  static constexpr std::string_view PrefsRemoveAds = "remove_ads";

  /// The product id of the hub's own remove-ads purchase.
  static std::string IAPRemoveAds();

  static bool HasPermanentRemoveAds();
  /// Whether interstitial, app-open and interstitial audio ads are off, by any right.
  bool HasRemoveAds() const;
  /// Grants the permanent right.
  static void ApplyRemoveAds();
  /// Stops an audio ad that is playing.
  static void ApplyRemoveAdsEffect();

  static void PurchaseRemoveAds(std::string purchaseLocation,
                                IAPManager::PurchaseCallback callback);
  static std::optional<std::string> RemoveAdsPrice();
  void TriggerPreventSubscriptionPopup() { dontShowSubscriptionPopup = true; }

  /// Starts listening to the store, and answers a launcher for the remove-ads product and
  /// `iapItems`.
  IAPLauncher CreateIAPLauncher();

  /// The catalogue; empty until the application has built it.
  std::vector<ProductDefinition> iapItems;
  /// Answers for the timed rights and the memberships.
  std::function<bool()> customHasRemoveAds;
  /// From the configuration.
  bool dontShowIAPPopups = false;

  /// Set by the first purchase of a run. It stays set, which keeps app-open ads away from then on.
  bool IsInIAPTransaction() const { return isInIAPTransaction; }

  Signal<bool /*success*/> onInAppPurchaseInitialized;
  /// Remove-ads buttons listen here to show or hide themselves.
  static inline Signal<> onRefreshRemoveAdsButtons;

 private:
  void OnPurchaseCompleted(const Product& product);
  void OnPurchaseFailed(bool cancelled, const std::string& reason) const;

  bool dontShowSubscriptionPopup = false;
  bool isInIAPTransaction = false;
  double lastShownIAPPopup = 0;
};

}  // namespace peel
