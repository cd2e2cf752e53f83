#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/record.h"
#include "platform/local/store/price_list.h"
#include "platform/store.h"

namespace peel {

/// One paid purchase. A consumable leaves the ledger when it is confirmed; the others stay.
struct StoreTransaction {
  std::string id;
  std::string productId;
  ProductType type = ProductType::Consumable;
  int64_t paidAt = 0;
  bool isAwaitingPayment = false;  ///< Deferred until `paidAt`.

  BillingPeriod period = BillingPeriod::Month;
  int64_t billedFrom = 0;   ///< Periods count from here; time credited on a switch comes before it.
  int64_t cancelledAt = 0;  ///< 0 while the subscription renews.

  /// The billing period that holds `now`, or the last one of a cancelled subscription.
  SubscriptionInfo SubscriptionAt(int64_t now) const;
  /// False for a payment that has not cleared and for a subscription that has run out.
  bool IsInForce(int64_t now) const;

  void Describe(RecordFields& field);
};

/// The player's account with the test store. It outlives a reinstall.
struct StoreLedger {
  int64_t lastOrder = 0;
  std::vector<StoreTransaction> transactions;

  /// The product's newest transaction, or null.
  StoreTransaction* Find(std::string_view productId);
  const StoreTransaction* Find(std::string_view productId) const;
  /// Records a payment in place of the product's earlier one.
  StoreTransaction& Add(const std::string& productId, ProductType type, int64_t paidAt);
  void Remove(const std::string& productId);

  void Describe(RecordFields& field);
};

/// The owned products that this installation has been given. The rest are delivered at launch.
struct DeliveredPurchases {
  std::vector<std::string> transactionIds;

  void Describe(RecordFields& field) { field("transactionIds", transactionIds); }
};

}  // namespace peel
