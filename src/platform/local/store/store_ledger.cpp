/*
 * Works out from stored purchases what the player owns at a given moment. Renewals are not stored:
 * SubscriptionAt derives them from the billing start, the period and the cancellation, so a
 * subscription moves on without a write. IsInForce builds on that for subscriptions and otherwise
 * asks only whether the payment has cleared. Add removes a product's earlier transaction, so the
 * new one takes its place.
 */
#include "platform/local/store/store_ledger.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/date_time.h"

namespace peel {
namespace {

constexpr int DaysPerWeek = 7;
constexpr int LongestMonthDays = 31;

// Always counted from the start, so that a plan bought on the 31st returns to it after February.
DateTime AfterPeriods(DateTime start, BillingPeriod period, int count) {
  return period == BillingPeriod::Week ? start.AddDays(count * DaysPerWeek)
                                       : start.AddMonths(count);
}

int WholePeriodsBetween(DateTime start, DateTime end, BillingPeriod period) {
  const int longest = period == BillingPeriod::Week ? DaysPerWeek : LongestMonthDays;
  // Dividing by the longest period gives a count that is never too high, and the loop adds what is
  // missing. From 31 January to 30 April of a common year, 89 days give 2; the third month ends on
  // 30 April and counts, the fourth on 31 May does not. A start in the future gives 0.
  int count = std::max(0, (end - start).Days() / longest);
  for (DateTime last = AfterPeriods(start, period, count);; ++count) {
    const DateTime next = AfterPeriods(start, period, count + 1);
    if (next > end || next <= last) return count;  // The calendar itself ends in the year 9999.
    last = next;
  }
}

}  // namespace

SubscriptionInfo StoreTransaction::SubscriptionAt(int64_t now) const {
  const bool renews = cancelledAt == 0;
  const DateTime start = DateTime::FromUnixSeconds(billedFrom);
  // A cancelled plan stops gaining renewals at its cancellation, however late it is asked about.
  const DateTime billedUntil = DateTime::FromUnixSeconds(renews ? now : std::min(now, cancelledAt));
  const int renewals = WholePeriodsBetween(start, billedUntil, period);

  SubscriptionInfo info{.isAutoRenewing = renews};
  // The first period shows the day of payment, which lies before `billedFrom` when unused time was
  // credited.
  info.purchaseDate = renewals == 0 ? paidAt : AfterPeriods(start, period, renewals).UnixSeconds();
  // A weekly plan billed from day 0 has one renewal on day 10 and expires on day 14. Cancelled on
  // day 10, it still expires on day 14, and on day 20 it is no longer subscribed.
  info.expireDate = AfterPeriods(start, period, renewals + 1).UnixSeconds();
  info.isSubscribed = now < info.expireDate;
  return info;
}

bool StoreTransaction::IsInForce(int64_t now) const {
  // Comes first, so that a deferred purchase is not owned before its payment clears.
  if (isAwaitingPayment) return false;
  return type != ProductType::Subscription || SubscriptionAt(now).isSubscribed;
}

void StoreTransaction::Describe(RecordFields& field) {
  field("id", id);
  field("productId", productId);
  field("type", type, ProductType::Subscription);
  field("paidAt", paidAt);
  field("isAwaitingPayment", isAwaitingPayment);
  field("period", period, BillingPeriod::Month);
  field("billedFrom", billedFrom);
  field("cancelledAt", cancelledAt);
}

StoreTransaction* StoreLedger::Find(std::string_view productId) {
  const auto found = std::ranges::find(transactions, productId, &StoreTransaction::productId);
  // Points into the vector, so it must not be kept across Add or Remove.
  return found == transactions.end() ? nullptr : &*found;
}

const StoreTransaction* StoreLedger::Find(std::string_view productId) const {
  return const_cast<StoreLedger*>(this)->Find(productId);
}

StoreTransaction& StoreLedger::Add(const std::string& productId, ProductType type, int64_t paidAt) {
  Remove(productId);
  // The number sets apart purchases made in the same second: the eighth, paid at 1000, becomes
  // "TEST.1000.8".
  lastOrder = SaturatingAdd(lastOrder, 1);
  return transactions.emplace_back(
      StoreTransaction{.id = fmt::format("TEST.{}.{}", paidAt, lastOrder),
                       .productId = productId,
                       .type = type,
                       .paidAt = paidAt,
                       .billedFrom = paidAt});
}

void StoreLedger::Remove(const std::string& productId) {
  // Does nothing when the product has no transaction, which Add relies on for a first purchase.
  std::erase_if(transactions, [&](const auto& each) { return each.productId == productId; });
}

void StoreLedger::Describe(RecordFields& field) {
  field("lastOrder", lastOrder);
  field("transactions", transactions);
}

}  // namespace peel
