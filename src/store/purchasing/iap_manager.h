#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "platform/store.h"

namespace peel {

/// The only road between the game and the platform's store. It knows nothing of what a purchase
/// grants: that is up to the listeners of `onReceiptValidated`.
class IAPManager : public Quov::Singleton<IAPManager> {
 public:
  enum class PurchaseStatus { Success = 0, Failed = 1, Cancelled = 2 };

  struct PurchaseResult {
    PurchaseStatus status;
    Product product;
  };
  using PurchaseCallback = Callback<const PurchaseResult&>;

  /// For a buyer that only shows what was bought: its answer comes once the goods are on disk. A
  /// buyer that grants something itself must not wait, for its goods belong in that save.
  static PurchaseCallback AfterSave(PurchaseCallback callback);

  // ---- Lookups. Before the store is up, and for an unknown id, each gives an empty answer.

  bool IsInitialized() const { return isInitialized; }
  const Product* GetProduct(std::string_view id) const;
  /// The price as the player reads it, such as "$1.99".
  std::optional<std::string> GetProductCompletePrice(std::string_view id) const;
  double GetProductLocalizedPrice(std::string_view id) const;
  std::string GetProductIsoCurrency(std::string_view id) const;
  /// Whether the player owns it.
  bool IsProductHasReceipt(std::string_view id) const;
  bool IsProductSubscription(std::string_view id) const;
  std::optional<SubscriptionInfo> GetSubscriptionInfo(std::string_view id) const;

  // ---- Requests

  /// Starts a purchase, or a switch of plan when a subscription is already owned. A request that
  /// cannot be made (no store, no such product, the plan already owned) is never answered.
  void Purchase(const std::string& id, std::string purchaseLocation,
                PurchaseCallback callback = {});
  /// Completes a purchase that the store has left unfinished.
  void ConfirmPendingPurchase(std::string_view productId);
  void Restore(Callback<bool> callback);

  /// Tells the store that the purchases fulfilled so far are complete. Call it only once their
  /// goods are on disk: until then the store would deliver them again at the next launch.
  void ConfirmFulfilledPurchases();

  /// Keeps what the store delivers, unfulfilled and unconfirmed, until ReleaseDeliveries: a cloud
  /// copy that a new player's first run restores meanwhile would replace what they were given.
  void HoldDeliveries() { isHoldingDeliveries = true; }
  /// Fulfils what was kept, in the order it came.
  void ReleaseDeliveries();

  // ---- What the store reports, through the launcher

  void OnInitialized();
  void OnInitializeFailed(const std::string& message);
  void ProcessPurchase(const Product& product);
  void OnPurchaseFailed(const Product& product, const PurchaseFailure& failure);

  Signal<bool /*success*/> onInitialized;
  Signal<const std::string& /*productId*/> onPurchaseStarted;
  /// A purchase has been paid for and is to be granted.
  Signal<const Product&, const std::string& /*purchaseLocation*/> onReceiptValidated;
  /// A delivery that was granted before has come again, and is to be saved before the store hears
  /// that it is complete. A new one saves as it is granted.
  Signal<> onPurchaseFulfilled;
  Signal<> onSubscriptionRefreshed;
  Signal<const Product&, bool /*cancelled*/, const std::string& /*reason*/> onPurchaseFailed;

 private:
  const Product* FindOldSubscription() const;
  /// False when there is nothing to switch.
  bool UpgradeSubscription(const Product& oldProduct, const Product& newProduct);
  void Fulfil(const Product& product);
  void InvokeCallback(PurchaseStatus status, const Product& product);

  bool isInitialized = false;
  std::string currentPurchaseLocation;
  /// By product id: a deferred or restored purchase may complete while another is under way.
  std::map<std::string, PurchaseCallback> pendingCallbacks;
  std::vector<Product> fulfilled;
  bool isHoldingDeliveries = false;
  std::vector<Product> heldDeliveries;
};

}  // namespace peel
