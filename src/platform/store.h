#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// One entry of the catalogue that the game hands to the store.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A catalogue entry as the store knows it.
struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  std::string localizedPriceText;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  /// These two are set while the product is owned or its purchase is unconfirmed.
  std::string transactionId;
  std::string receipt;  ///< a JSON object with "Store" and "Payload"

  bool HasReceipt() const { return !receipt.empty(); }
};

/// The current period of a subscription, in unix seconds.
struct SubscriptionInfo {
  int64_t purchaseDate = 0;
  int64_t expireDate = 0;
  bool isSubscribed = false;
  bool isAutoRenewing = false;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

/// The reason's name as it is spelled above.
std::string_view ToString(PurchaseFailureReason reason);

struct PurchaseFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

/// How the unused part of the old plan counts when the player switches plans.
enum class ProrationMode { ImmediateWithTimeProration = 1, ImmediateAndChargeProratedPrice = 2 };

/// The platform's store for real-money purchases.
class Store : public Ambient<Store> {
 public:
  virtual ~Store() = default;

  /// Connects; onInitialized or onInitializeFailed follows on a later frame.
  virtual void Initialize(const std::vector<ProductDefinition>& catalogue) = 0;
  /// The catalogue in its order, each id once; empty until initialised.
  virtual const std::vector<Product>& Products() const = 0;
  /// The state of a subscription that carries a receipt.
  virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(std::string_view id) const = 0;

  /// Asks the player to pay. The answer is onPurchased or onPurchaseFailed.
  virtual void InitiatePurchase(const std::string& id) = 0;
  /// Replaces an owned plan by another; answered like a purchase of the new one.
  virtual void SwitchSubscription(const std::string& oldId, const std::string& newId,
                                  ProrationMode mode) = 0;
  /// Closes the transaction of a delivered product and consumes it if it is consumable.
  virtual void ConfirmPurchase(const Product& product) = 0;
  /// Delivers what the player owns and this device has not seen; answers success and a message.
  virtual void RestoreTransactions(Callback<bool, const std::string&> onDone) = 0;

  Signal<> onInitialized;
  Signal<const std::string&> onInitializeFailed;
  /// A new, deferred or restored purchase. It is delivered again at each launch until confirmed.
  Signal<const Product&> onPurchased;
  Signal<const Product&, const PurchaseFailure&> onPurchaseFailed;
};

}  // namespace peel
