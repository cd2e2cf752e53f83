#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/local/overlay_view.h"
#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"
#include "platform/local/store/price_list.h"
#include "platform/local/store/store_ledger.h"
#include "platform/store.h"

namespace peel {

/// A test store that charges nothing and keeps a real ledger. In the mode "decline" every payment
/// is refused; in "defer" a one-off payment clears only after a while, or when the mode is left.
/// A subscription renews at the end of each period on the server's clock, until it is cancelled.
/// As a real store's process does, it writes its ledger and its record of what this device was
/// given away from the game's thread, and answers a purchase later on it.
class LocalStore : public Store, public StandIn {
 public:
  static constexpr int DeferSeconds = 30;

  explicit LocalStore(LocalContext& context);

  void Initialize(const std::vector<ProductDefinition>& definitions) override;
  const std::vector<Product>& Products() const override { return products; }
  std::optional<SubscriptionInfo> GetSubscriptionInfo(std::string_view id) const override;
  void InitiatePurchase(const std::string& id) override { Begin({.productId = id}); }
  void SwitchSubscription(const std::string& oldId, const std::string& newId,
                          ProrationMode mode) override;
  void ConfirmPurchase(const Product& product) override;
  void RestoreTransactions(Callback<bool, const std::string&> onDone) override;

  /// Stops a subscription from renewing, as the player can in the store's own app. False when there
  /// is no such subscription.
  bool CancelSubscription(const std::string& id);

 private:
  /// A purchase between the opening of its sheet and its answer.
  struct Order {
    std::string productId;
    std::string replacedPlan{};
    bool creditsUnusedTime = false;
  };

  /// A payment on its way into the ledger: it counts from its answer on, and every write of the
  /// ledger until then holds it, so a later one cannot leave it out.
  struct Payment {
    StoreTransaction transaction;
    std::string replacedPlan;
    int64_t order = 0;
    std::shared_future<std::string> written;
  };

  int64_t Now() const { return context.serverClock.UtcNow().UnixSeconds(); }
  Product FindProduct(const std::string& id) const;

  void Connect();
  void RefreshReceipts();
  void Tick();

  void Begin(Order newOrder);
  std::optional<PurchaseFailure> ObstacleTo(const Product& product) const;
  void OpenSheet(const Product& product);
  void Pay();
  void RecordPayment();
  /// What the ledger holds with the payment on its way.
  StoreLedger LedgerWithPayment() const;
  /// Takes the payment into the ledger once it is written there; false when it could not be.
  bool SettlePayment();
  void SaveLedger() { SaveAway(ledgerFile, ToJson(payment ? LedgerWithPayment() : ledger)); }
  void Finish(std::optional<PurchaseFailure> failure);

  void Deliver(const std::string& id);
  void DeliverOutstanding();

  PriceList prices;
  StateFile ledgerFile;
  StateFile deliveredFile;
  StoreLedger ledger;
  DeliveredPurchases delivered;

  std::optional<std::vector<ProductDefinition>> catalogue;
  bool isConnected = false;
  std::vector<Product> products;
  std::optional<Order> order;
  std::optional<Payment> payment;
  /// The transactions handed to the game since launch. None is handed over twice in one run.
  std::vector<std::string> deliveredThisRun;
  int64_t lastTick = 0;
  OverlayView sheet;
};

}  // namespace peel
