/*
 * Sells products without taking money: an order opens a sheet, its payment goes into a ledger
 * file, and the game gets a product with a receipt. Control runs from Begin through OpenSheet and
 * Pay to Finish, whose delayed step settles the payment, drops the order and calls Deliver. The
 * ledger decides what is owned, and RefreshReceipts copies that into the products. Confirmed
 * purchases that stay in the ledger are noted in a second file, so unconfirmed ones are delivered
 * again in a later run. Initialize comes first, since Connect reads its catalogue.
 */
#include "platform/local/store/local_store.h"

#include <algorithm>

#include "core/kit/buttons.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/pictures.h"
#include "engine/base/faults.h"

namespace peel {
namespace {

// A double, so that 199 cents divide to 1.99 and not to 1.
constexpr double CentsPerUnit = 100;
// The game reads subscriptions only from the receipts of stores that it knows.
constexpr std::string_view ReceiptStoreName = "GooglePlay";

const PurchaseFailure Unreachable{PurchaseFailureReason::PurchasingUnavailable,
                                  "The store cannot be reached"};

std::string ReceiptOf(const StoreTransaction& transaction) {
  // The payload is JSON text inside a JSON string, so a reader has to parse it separately.
  const EventData payload{{"productId", transaction.productId},
                          {"purchaseTime", transaction.paidAt}};
  return EventData{
      {"Store", ReceiptStoreName}, {"TransactionID", transaction.id}, {"Payload", payload.ToJson()}}
      .ToJson();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

template <Record T>
T LoadRecord(const StateFile& file) {
  return file.Load([](const std::string& text) { return FromJson<T>(text); });
}

}  // namespace

// Members are initialized in the order of their declaration: both files must stay declared before
// the ledger and the record that are loaded from them.
LocalStore::LocalStore(LocalContext& context)
    : StandIn(context, "store", Reach::Network, {"decline", "defer"}),
      prices(JsonReader::LoadContent("store/prices.json")),
      ledgerFile(context.RemotePath("store.json")),
      deliveredFile(context.DevicePath("store_delivered.json")),
      ledger(LoadRecord<StoreLedger>(ledgerFile)),
      delivered(LoadRecord<DeliveredPurchases>(deliveredFile)) {
  // A store that could not be reached at launch connects as soon as it can.
  onModeChanged.Connect(this, [this] {
    // Without a catalogue nobody has called Initialize yet, and there is nothing to connect.
    if (catalogue && !IsFailing()) Later([this] { Connect(); });
  });
  EachFrame([this] { Tick(); });
}

void LocalStore::Initialize(const std::vector<ProductDefinition>& definitions) {
  catalogue = definitions;
  Record("initialize", {{"products", definitions.size()}});
  Later([this] { Connect(); });
}

void LocalStore::Connect() {
  // Initialize and several switches of the mode can each have a Connect waiting; the first to
  // succeed makes the rest do nothing.
  if (isConnected) return;
  if (IsFailing()) return onInitializeFailed.Raise(Unreachable.message);

  for (const ProductDefinition& definition : *catalogue) {
    // Skips an id that the catalogue lists twice.
    if (std::ranges::count(products, definition.id, &Product::id) > 0) continue;
    Product& product = products.emplace_back(Product{.id = definition.id, .type = definition.type});
    if (const PriceEntry* price = prices.Find(product.id)) {
      product.availableToPurchase = true;
      product.localizedPrice = price->cents / CentsPerUnit;
      product.localizedPriceText = prices.Format(price->cents);
      product.isoCurrencyCode = prices.Currency();
    }
  }
  // Done before onInitialized, so that its listeners already see what the player owns.
  RefreshReceipts();
  isConnected = true;
  // Only queued here: the deliveries come a latency later, after onInitialized has been raised.
  Later([this] { DeliverOutstanding(); });
  onInitialized.Raise();
}

Product LocalStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(products, id, &Product::id);
  // An unknown id gives a product with nothing but that id. The answer is a copy, which later
  // refreshes do not touch.
  return found == products.end() ? Product{.id = id} : *found;
}

void LocalStore::RefreshReceipts() {
  const int64_t now = Now();
  for (Product& product : products) {
    const StoreTransaction* transaction = ledger.Find(product.id);
    // A payment still awaited and a subscription that has run out both count as not owned.
    if (!transaction || !transaction->IsInForce(now)) {
      product.transactionId.clear();
      product.receipt.clear();
    } else if (product.transactionId != transaction->id) {
      // Renewals are computed and do not change the transaction's id, so a renewed subscription
      // keeps its receipt and is not delivered anew.
      product.transactionId = transaction->id;
      product.receipt = ReceiptOf(*transaction);
    }
  }
}

void LocalStore::Tick() {
  if (!isConnected || ledger.transactions.empty()) return;
  const int64_t now = Now();
  // Called each frame, but goes on only when the server's clock shows another second, forwards or
  // back.
  if (std::exchange(lastTick, now) == now) return;

  bool hasCleared = false;
  for (StoreTransaction& transaction : ledger.transactions) {
    // RecordPayment sets `paidAt` ahead: a payment deferred at 1000 clears at 1030, or at the next
    // tick once the mode is no longer "defer". While the store is failing it does not clear.
    if (transaction.isAwaitingPayment && !IsFailing() &&
        (now >= transaction.paidAt || Mode() != "defer")) {
      transaction.isAwaitingPayment = false;
      hasCleared = true;
    }
  }
  // Needed even when no payment has cleared, since a cancelled subscription runs out by time
  // alone.
  RefreshReceipts();
  if (!hasCleared) return;
  SaveLedger();
  DeliverOutstanding();
}

std::optional<SubscriptionInfo> LocalStore::GetSubscriptionInfo(std::string_view id) const {
  const StoreTransaction* transaction = ledger.Find(id);
  // A subscription that has run out still gets an answer, with `isSubscribed` false.
  if (!transaction || transaction->type != ProductType::Subscription) return std::nullopt;
  return transaction->SubscriptionAt(Now());
}

void LocalStore::SwitchSubscription(const std::string& oldId, const std::string& newId,
                                    ProrationMode mode) {
  Record("switch", {{"from", oldId}, {"to", newId}, {"proration", static_cast<int>(mode)}});
  // The old plan travels with the order and leaves the ledger only with the payment, so a
  // cancelled or declined switch keeps it.
  Begin({newId, oldId, mode == ProrationMode::ImmediateWithTimeProration});
}

bool LocalStore::CancelSubscription(const std::string& id) {
  const std::optional<SubscriptionInfo> info = GetSubscriptionInfo(id);
  if (!info || !info->isAutoRenewing) return false;
  // The period already begun stays paid. SubscriptionAt counts renewals only up to this moment, so
  // the plan ends at its next renewal date, and a second cancellation answers false.
  ledger.Find(id)->cancelledAt = Now();
  SaveLedger();
  Record("cancel_subscription", {{"product", id}});
  return true;
}

void LocalStore::Begin(Order newOrder) {
  Record("initiate", {{"product", newOrder.productId}});
  // ObstacleTo judges ownership by the product's receipt, which has to be current before the copy
  // is taken.
  RefreshReceipts();
  const Product product = FindProduct(newOrder.productId);
  if (const std::optional<PurchaseFailure> obstacle = ObstacleTo(product)) {
    // `order` is left alone: it may belong to another purchase whose sheet is open.
    Later([this, product, failure = *obstacle] { onPurchaseFailed.Raise(product, failure); });
    return;
  }
  // From here until the delayed step in Finish, ObstacleTo refuses every other purchase.
  order = std::move(newOrder);
  OpenSheet(product);
}

std::optional<PurchaseFailure> LocalStore::ObstacleTo(const Product& product) const {
  using enum PurchaseFailureReason;
  if (!isConnected || IsFailing()) return Unreachable;
  if (!product.availableToPurchase) return {{ProductUnavailable, "It is not for sale"}};
  const StoreTransaction* earlier = ledger.Find(product.id);
  // A deferred payment has no receipt yet, so the ownership check below would let a second
  // purchase through.
  if (order || (earlier && earlier->isAwaitingPayment)) {
    return {{ExistingPurchasePending, "An earlier purchase is not finished"}};
  }
  // A consumable keeps its receipt until ConfirmPurchase removes it from the ledger, and cannot be
  // bought again before that.
  if (product.HasReceipt()) return {{DuplicateTransaction, "It is already owned"}};
  return std::nullopt;
}

void LocalStore::OpenSheet(const Product& product) {
  // Relies on ObstacleTo having turned away products that are not for sale: Find answers null for
  // an id without a price.
  const PriceEntry& entry = *prices.Find(product.id);
  std::string price = product.localizedPriceText;
  if (product.type == ProductType::Subscription) {
    price += entry.period == BillingPeriod::Week ? " a week" : " a month";
  }
  const auto cancel = [this] { Finish({{PurchaseFailureReason::UserCancelled, "Cancelled"}}); };
  sheet.OpenSheet(
      "TestStore", "Test store",
      {ui::Icon("shopping-bags", ui::IconSize::Large), ui::Title(entry.title).Name("textProduct"),
       ui::Heading(price).Name("textPrice"),
       ui::Caption("This is only a test. No real money is charged."),
       ui::Row{
           OnTap(ui::ColorButton("buttonCancel", "Cancel", ui::tone::Orange), {this, cancel}),
           OnTap(ui::ColorButton("buttonBuy", "Buy", ui::tone::Green), {this, &LocalStore::Pay})}
           .Gap(ui::space::Medium)});
}

void LocalStore::Pay() {
  // The mode counts as it is when the button is tapped, not as it was when the sheet opened.
  if (IsFailing()) return Finish(Unreachable);
  if (Mode() == "decline") {
    return Finish({{PurchaseFailureReason::PaymentDeclined, "The payment was declined"}});
  }
  // Must come before Finish, whose delayed step takes a missing payment to mean that there is
  // nothing to settle.
  RecordPayment();
  Finish(std::nullopt);
}

// The ledger is on the store's own machine: the payment is written there away from the game's
// thread, and the answer tells whether it was.
void LocalStore::RecordPayment() {
  const Product product = FindProduct(order->productId);
  const int64_t now = Now();
  // Looked up before the old plan is removed, as its expiry is needed for the credit.
  const std::optional<SubscriptionInfo> replaced = GetSubscriptionInfo(order->replacedPlan);

  // A copy: the live ledger changes only in SettlePayment, once the write is known to have worked.
  StoreLedger changed = ledger;
  changed.Remove(order->replacedPlan);
  StoreTransaction& transaction = changed.Add(product.id, product.type, now);
  if (product.type == ProductType::Subscription) {
    transaction.period = prices.Find(product.id)->period;
    if (replaced && order->creditsUnusedTime) {
      // Unused time moves the billing start. Bought at 1000 with the old plan paid until 5000, the
      // new one is in force at once and expires one period after 5000. An old plan that has
      // already expired gives no credit.
      transaction.billedFrom = std::max(now, replaced->expireDate);
    }
  } else if (Mode() == "defer") {
    transaction.isAwaitingPayment = true;
    transaction.paidAt = now + DeferSeconds;
  }
  payment = Payment{transaction, order->replacedPlan, changed.lastOrder};
  payment->written = SaveAway(ledgerFile, ToJson(changed));
}

StoreLedger LocalStore::LedgerWithPayment() const {
  // Starts from the ledger as it is now, not from the copy in RecordPayment, so that a
  // cancellation or confirmation made since then is kept.
  StoreLedger changed = ledger;
  changed.Remove(payment->replacedPlan);
  changed.Remove(payment->transaction.productId);
  changed.transactions.push_back(payment->transaction);
  // The counter must not fall back, or a later transaction could repeat a number.
  changed.lastOrder = std::max(changed.lastOrder, payment->order);
  return changed;
}

bool LocalStore::SettlePayment() {
  const bool isWritten = TroubleOf(payment->written).empty();
  if (isWritten) ledger = LedgerWithPayment();
  // Emptied after LedgerWithPayment has read it and before SaveLedger, which would otherwise write
  // the failed payment again.
  const StoreTransaction transaction = std::exchange(payment, std::nullopt)->transaction;
  if (!isWritten) {
    // A later write of the ledger, while the payment was on its way, held it.
    SaveLedger();
    return false;
  }
  const Product product = FindProduct(transaction.productId);
  Record("paid", {{"product", product.id},
                  {"transaction", transaction.id},
                  {"price", product.localizedPrice},
                  {"deferred", transaction.isAwaitingPayment}});
  context.onPurchased.Raise(product.id, product.localizedPrice);
  return true;
}

void LocalStore::Finish(std::optional<PurchaseFailure> failure) {
  sheet.OpenSheet("TestStore", "Test store", {ui::Heading("One moment...")});
  // The purchase is answered a latency later. The lambda is mutable because a failed write
  // replaces the outcome chosen in Pay.
  Later([this, failure = std::move(failure)]() mutable {
    sheet.Close();
    if (payment && !SettlePayment()) {
      failure = {PurchaseFailureReason::Unknown, "The ledger could not be written"};
    }
    // Cleared before any listener is called, so that one can start the next purchase from its
    // handler.
    const std::string id = std::exchange(order, std::nullopt)->productId;
    // A deferred payment passes here as well, but has no receipt, so Deliver does nothing until
    // Tick clears it.
    if (!failure) return Deliver(id);
    Record("failed", {{"product", id}, {"reason", ToString(failure->reason)}});
    onPurchaseFailed.Raise(FindProduct(id), *failure);
  });
}

void LocalStore::Deliver(const std::string& id) {
  RefreshReceipts();
  const Product product = FindProduct(id);  // A copy, since confirming it changes the original.
  if (!product.HasReceipt() || Contains(deliveredThisRun, product.transactionId) ||
      Contains(delivered.transactionIds, product.transactionId)) {
    return;
  }
  // Noted before the listeners run, so that a call that leads back here cannot deliver it twice.
  // Until it is confirmed, the next launch delivers it again.
  deliveredThisRun.push_back(product.transactionId);
  Record("delivered", {{"product", id}, {"transaction", product.transactionId}});
  onPurchased.Raise(product);
}

void LocalStore::DeliverOutstanding() {
  // Walks over a copy, since a listener may confirm a consumable and so remove it from the ledger
  // during the loop.
  for (const StoreTransaction& transaction : std::vector(ledger.transactions)) {
    Guarded("the store's listener", [&] { Deliver(transaction.productId); });
  }
}

void LocalStore::ConfirmPurchase(const Product& product) {
  const StoreTransaction* transaction = ledger.Find(product.id);
  // Ignores a product whose transaction has since been replaced or removed.
  if (!transaction || transaction->id != product.transactionId) return;
  Record("confirmed", {{"product", product.id}, {"transaction", transaction->id}});
  // A consumable leaves the ledger and can be bought again. Other purchases stay there as proof of
  // ownership, so their ids are remembered to keep later runs from delivering them anew.
  if (transaction->type == ProductType::Consumable) {
    ledger.Remove(product.id);
    SaveLedger();
    RefreshReceipts();
  } else if (!Contains(delivered.transactionIds, transaction->id)) {
    delivered.transactionIds.push_back(transaction->id);
    SaveAway(deliveredFile, ToJson(delivered));
  }
}

void LocalStore::RestoreTransactions(Callback<bool, const std::string&> onDone) {
  Record("restore");
  Later([this, onDone] {
    if (!isConnected || IsFailing()) return onDone(false, Unreachable.message);
    // Comes before the answer, so the caller has the restored purchases when it hears of success.
    // Those delivered in this run or confirmed earlier are passed over.
    DeliverOutstanding();
    onDone(true, {});
  });
}

}  // namespace peel
