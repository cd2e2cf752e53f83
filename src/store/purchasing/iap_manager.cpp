/*
 * Carries purchases between the game and the platform's store and sees that each delivery is
 * granted once. Purchase starts one and keeps the buyer's callback by product id; the store
 * answers through ProcessPurchase or OnPurchaseFailed. New deliveries, restored ones and
 * unfinished ones all end in Fulfil, which grants the goods and records the transaction id in the
 * secure prefs. The product then waits in the fulfilled list until ConfirmFulfilledPurchases tells
 * the store, after the save.
 */
#include "store/purchasing/iap_manager.h"

#include <algorithm>

#include "core/player/grant.h"
#include "core/save/secure_prefs.h"
#include "engine/base/faults.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "shell/loading/loading_overlay_controller.h"

namespace peel {
namespace {

constexpr std::string_view StoresWithSubscriptions[] = {"GooglePlay", "AppleAppStore", "AmazonApps",
                                                        "MacAppStore"};

// The receipt must be JSON that names one of the stores above and has a payload. Bad JSON or a
// missing field counts as no information, so a lookup never fails on it.
bool IsUsableForSubscriptionInfo(const std::string& receiptText) {
  if (receiptText.empty()) return false;
  try {
    const JsonReader receipt = JsonReader::Parse(receiptText, "receipt");
    const std::string store = receipt["Store"].Text();
    return !receipt["Payload"].Text().empty() &&
           std::ranges::count(StoresWithSubscriptions, store) > 0;
  } catch (const DataError&) {
    LogInfo("The product receipt does not contain enough information");
    return false;
  }
}

// The transactions whose goods are in the save. One of them comes again when the game was killed
// after saving it but before confirming it, and when purchases are restored.
struct GrantedTransactions {
  static constexpr std::string_view PrefsKey = "iap_granted_transactions";
  static constexpr size_t Kept = 16;

  void Describe(RecordFields& field) {
    field("ids", ids);
    field("permanentIds", permanentIds);
  }

  /// Only the newest are kept.
  std::vector<std::string> ids;
  // Never trimmed, because the store can restore a non-consumable at any later time and its id
  // must still be known then.
  std::vector<std::string> permanentIds;
};

bool WasGranted(const std::string& transactionId) {
  const auto granted = SecurePrefs::GetJson<GrantedTransactions>(GrantedTransactions::PrefsKey);
  return std::ranges::count(granted.ids, transactionId) > 0 ||
         std::ranges::count(granted.permanentIds, transactionId) > 0;
}

void RememberGranted(const Product& product) {
  auto granted = SecurePrefs::GetJson<GrantedTransactions>(GrantedTransactions::PrefsKey);
  if (product.type == ProductType::NonConsumable) {
    granted.permanentIds.push_back(product.transactionId);
  } else {
    // Drops the oldest first: with 16 ids kept, the 17th purchase pushes out the first.
    if (granted.ids.size() >= GrantedTransactions::Kept) granted.ids.erase(granted.ids.begin());
    granted.ids.push_back(product.transactionId);
  }
  SecurePrefs::SetJson(GrantedTransactions::PrefsKey, granted);
}

// The store delivers a product once to each installation, but a save can be older than that.
std::vector<Product> OwnedButNotInTheSave() {
  std::vector<Product> missing = Store::Get().Products();
  // Works on a copy of the store's list and leaves the owned non-consumables whose transaction the
  // save does not know.
  std::erase_if(missing, [](const Product& product) {
    return product.type != ProductType::NonConsumable || !product.HasReceipt() ||
           WasGranted(product.transactionId);
  });
  return missing;
}

void HideLoadingOverlayFor(const Product& product) {
  // Purchase shows the overlay for subscriptions alone, so other products must not hide one that
  // something else has put up.
  if (product.type != ProductType::Subscription) return;
  if (const auto overlay = LoadingOverlayController::Instance()) overlay->Hide();
}

}  // namespace

IAPManager::PurchaseCallback IAPManager::AfterSave(PurchaseCallback callback) {
  return PurchaseCallback::Unowned([callback](const PurchaseResult& result) {
    // Captures the result by value, since the reference may be gone by the time the commit is
    // through.
    Grant::AfterCommit([callback, result] { callback(result); });
  });
}

// The pointer leads into the store's own product list, so use it at once and do not keep it.
const Product* IAPManager::GetProduct(std::string_view id) const {
  if (!isInitialized) return nullptr;
  const std::vector<Product>& products = Store::Get().Products();
  const auto found = std::ranges::find(products, id, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

std::optional<std::string> IAPManager::GetProductCompletePrice(std::string_view id) const {
  const Product* product = GetProduct(id);
  // A product whose price text is still empty is treated like an unknown one.
  if (!product || product->localizedPriceText.empty()) return std::nullopt;
  return product->localizedPriceText;
}

double IAPManager::GetProductLocalizedPrice(std::string_view id) const {
  const Product* product = GetProduct(id);
  return product ? product->localizedPrice : 0;
}

std::string IAPManager::GetProductIsoCurrency(std::string_view id) const {
  const Product* product = GetProduct(id);
  return product ? product->isoCurrencyCode : "";
}

bool IAPManager::IsProductHasReceipt(std::string_view id) const {
  const Product* product = GetProduct(id);
  return product && product->HasReceipt();
}

bool IAPManager::IsProductSubscription(std::string_view id) const {
  const Product* product = GetProduct(id);
  return product && product->type == ProductType::Subscription;
}

std::optional<SubscriptionInfo> IAPManager::GetSubscriptionInfo(std::string_view id) const {
  // The first test also proves that the product exists, which makes the dereference in the second
  // one valid.
  if (!IsProductSubscription(id) || !IsUsableForSubscriptionInfo(GetProduct(id)->receipt)) {
    return std::nullopt;
  }
  return Store::Get().GetSubscriptionInfo(id);
}

void IAPManager::Purchase(const std::string& id, std::string purchaseLocation,
                          PurchaseCallback callback) {
  const Product* product = GetProduct(id);
  // Leaves before anything is changed or raised, so the location of an earlier purchase survives a
  // refused request.
  if (!product || !product->availableToPurchase) return;
  currentPurchaseLocation = std::move(purchaseLocation);
  onPurchaseStarted.Raise(id);

  const Product* oldPlan = nullptr;
  if (product->type == ProductType::Subscription) {
    if (const auto overlay = LoadingOverlayController::Instance()) overlay->Show();
    oldPlan = FindOldSubscription();
  }
  if (!oldPlan) {
    // With an owned plan, the purchase goes out as a switch instead. If there is nothing to
    // switch, the overlay shown above is taken down and the callback is not kept, so it gets no
    // answer.
    Store::Get().InitiatePurchase(id);
  } else if (!UpgradeSubscription(*oldPlan, *product)) {
    return HideLoadingOverlayFor(*product);
  }
  pendingCallbacks[id] = std::move(callback);
}

const Product* IAPManager::FindOldSubscription() const {
  const Product* latest = nullptr;
  int64_t latestDate = 0;
  for (const Product& product : Store::Get().Products()) {
    const std::optional<SubscriptionInfo> info = GetSubscriptionInfo(product.id);
    // Picks the subscription bought last. Products without usable information are passed over, and
    // if none has any, the result is null and Purchase buys normally.
    if (info && info->purchaseDate > latestDate) {
      latest = &product;
      latestDate = info->purchaseDate;
    }
  }
  return latest;
}

bool IAPManager::UpgradeSubscription(const Product& oldProduct, const Product& newProduct) {
  // Equal prices count as no change of plan, which covers a request for the plan already owned.
  if (oldProduct.localizedPrice == newProduct.localizedPrice) return false;
  // Going from 9.99 to 4.99 is a downgrade and prorates time; going from 4.99 to 9.99 charges the
  // prorated price.
  const bool isDowngrade = oldProduct.localizedPrice > newProduct.localizedPrice;
  Store::Get().SwitchSubscription(oldProduct.id, newProduct.id,
                                  isDowngrade ? ProrationMode::ImmediateWithTimeProration
                                              : ProrationMode::ImmediateAndChargeProratedPrice);
  return true;
}

void IAPManager::ConfirmPendingPurchase(std::string_view productId) {
  if (const Product* product = GetProduct(productId); product && product->HasReceipt()) {
    // Passes a copy, so that the product outlives a change of the store's list during the grant.
    Fulfil(Product(*product));
  }
}

void IAPManager::Restore(Callback<bool> callback) {
  // Unlike Purchase, this answers at once when the store is not up.
  if (!isInitialized) return callback(false);
  const auto onAnswer = [this, callback](bool success, const std::string& message) {
    if (success) {
      // Fulfilment comes before the callback, so the caller hears of success with the missing
      // goods already handled.
      for (const Product& product : OwnedButNotInTheSave()) Fulfil(product);
    } else {
      LogError("Failed to restore transactions: {}", message);
    }
    callback(success);
  };
  Store::Get().RestoreTransactions({this, onAnswer});
}

void IAPManager::ConfirmFulfilledPurchases() {
  // The list is emptied before the loop, so a product is confirmed once even if this is called
  // again meanwhile.
  for (const Product& product : std::exchange(fulfilled, {})) Store::Get().ConfirmPurchase(product);
}

void IAPManager::OnInitialized() {
  // Set before the signals, because lookups made by their listeners come back empty until it is
  // true.
  isInitialized = true;
  onSubscriptionRefreshed.Raise();
  onInitialized.Raise(true);
}

void IAPManager::OnInitializeFailed(const std::string& message) {
  LogError("OnInitializeFailed {}", message);
  onInitialized.Raise(false);
}

void IAPManager::ReleaseDeliveries() {
  // Cleared first, or ProcessPurchase would put each product straight back on hold.
  isHoldingDeliveries = false;
  for (const Product& product : std::exchange(heldDeliveries, {})) ProcessPurchase(product);
}

void IAPManager::ProcessPurchase(const Product& product) {
  // Returns before any other step, so a held delivery gets its full handling on release.
  if (isHoldingDeliveries) return heldDeliveries.push_back(product);
  HideLoadingOverlayFor(product);
  if (product.type == ProductType::Subscription) onSubscriptionRefreshed.Raise();
  Fulfil(product);
}

// The transaction id decides whether Give runs. For a new one, listeners grant the goods first,
// then the buyer's callback runs, then the id is recorded. A repeated delivery skips all three,
// yet still joins the fulfilled list, because the store goes on delivering it until it is
// confirmed.
void IAPManager::Fulfil(const Product& product) {
  // Confirmed to the store once its goods are on disk.
  fulfilled.push_back(product);
  const bool isGranted = Grant("the purchase of " + product.id)
                             .Unless(WasGranted(product.transactionId))
                             .Give([&] {
                               onReceiptValidated.Raise(product, currentPurchaseLocation);
                               // The goods are granted by now, so a buyer that fails must not have
                               // them delivered again.
                               Guarded("a purchase's callback",
                                       [&] { InvokeCallback(PurchaseStatus::Success, product); });
                               // Recorded inside the grant, so that the id belongs to the same
                               // commit as the goods. Recorded later, a kill in between could have
                               // them granted twice.
                               RememberGranted(product);
                             })
                             .Commit();
  // One granted before may not have reached the disk then.
  if (!isGranted) onPurchaseFulfilled.Raise();
}

void IAPManager::OnPurchaseFailed(const Product& product, const PurchaseFailure& failure) {
  HideLoadingOverlayFor(product);
  // A cancel is the player's choice: it reaches the buyer and the listeners as such, but is not
  // logged as an error.
  const bool isCancelled = failure.reason == PurchaseFailureReason::UserCancelled;
  const std::string reason(ToString(failure.reason));
  InvokeCallback(isCancelled ? PurchaseStatus::Cancelled : PurchaseStatus::Failed, product);
  onPurchaseFailed.Raise(product, isCancelled, reason);
  if (!isCancelled) {
    LogError("OnPurchaseFailed: {}, reason: {}, message: {}", product.id, reason, failure.message);
  }
}

void IAPManager::InvokeCallback(PurchaseStatus status, const Product& product) {
  // Takes the entry out of the map before calling it, so it runs once, and a callback that buys
  // the same product again does not lose its new entry. A delivery nobody waits for, such as one
  // from an earlier session, finds no entry and passes quietly.
  if (const auto pending = pendingCallbacks.extract(product.id))
    pending.mapped()({status, product});
}

}  // namespace peel
