#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "engine/base/signal.h"
#include "platform/store.h"

namespace peel {

class MembershipController;

/// One plan's dates on the server's clock: when it was first bought, when its current period began
/// and when that period ends. It counts the renewals since the first purchase, reports the new
/// ones, and knows how many of them have been turned into member-only books.
class SubscriptionTimer {
 public:
  static constexpr std::string_view PrefsPurchaseDate = "subscription_purchase_date_";
  static constexpr std::string_view PrefsFirstPurchaseDate = "subscription_first_purchase_date_";
  static constexpr std::string_view PrefsExpireDate = "subscription_expire_date_";
  // Saves hold this spelling, with no "_" before the plan's name.
  static constexpr std::string_view PrefsUsedRenewalCount = "subscription_used_renewal_count";
  /// One count for all three plans.
  static constexpr std::string_view PrefsTrackedRenewalCount = "subscription_tracked_renewal_count";

  SubscriptionTimer(MembershipController& owner, SubscriptionMembership plan);

  SubscriptionMembership Plan() const { return subscriptionMembership; }
  /// "Weekly", "Silver" or "Gold", as the save keys spell it.
  std::string_view PlanName() const;

  /// Active until the stored end of its period, and afterwards while the store says it renews. A
  /// plan that the player has stopped therefore stays active until the end of what was paid.
  bool IsActive() const;
  /// The store's word on this plan, while the store says it is subscribed.
  const std::optional<SubscriptionInfo>& Info() const;

  /// Reads the counts from the save, as the timer starts.
  void LoadCounts();
  /// Reads the three dates again from the save.
  void UpdateSubscriptionTimerValues();
  /// Counts the countdown down by `seconds`; true when it has just reached 0.
  bool UpdateTimerCounter(double seconds);
  void AccumulateRenewalCounts();
  void UpdateSubscriptionRenewalTimer();
  int GetUnusedRenewalCount() const;
  void SpendUnusedRenewalCount(int used);
  /// Forgets the plan: dates, counts and their keys, but for the count shared by all plans.
  void ResetTimer();
  void OnDeleteAccount() { ResetTimer(); }

  std::optional<int64_t> FirstPurchaseDate() const { return firstPurchaseDate; }
  std::optional<int64_t> PurchaseDate() const { return purchaseDate; }
  std::optional<int64_t> ExpireDate() const { return expireDate; }
  int RenewalCount() const { return renewalCount; }
  int UsedRenewalCount() const { return usedRenewalCount; }
  double TimerCounter() const { return timerCounter; }

  Signal<> onTimerExpired;

 private:
  std::string Key(std::string_view prefix) const;
  void TrackRenewals();
  void SaveDates() const;

  MembershipController& owner;
  SubscriptionMembership subscriptionMembership;
  /// Unix seconds.
  std::optional<int64_t> firstPurchaseDate, purchaseDate, expireDate;
  int renewalCount = 0;
  int usedRenewalCount = 0;
  int trackedRenewalCount = 0;
  /// Set for the welcome book and for the books of a plan left for the other, which are not spent.
  bool skipSpendRenewalCount = false;
  /// Seconds to the end of the current period.
  double timerCounter = 0;
};

/// Renewals of a monthly plan between its first purchase and the end of its current period: the
/// months between them, and 1 within one month.
int MonthlyRenewals(int64_t firstPurchase, int64_t expiry);
/// Periods of a weekly plan between the same two dates, its first included.
int WeeklyRenewals(int64_t firstPurchase, int64_t expiry);

}  // namespace peel
