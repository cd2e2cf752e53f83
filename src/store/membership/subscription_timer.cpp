/*
 * Keeps one plan's dates and renewal counts, both in memory and in the secure prefs, and measures
 * them against the server's time. AccumulateRenewalCounts is the centre: it compares the stored
 * period with the present, derives how many renewals there are, and then lets
 * UpdateSubscriptionRenewalTimer replace the dates with the store's or reset the plan. The saved
 * counts and dates must be loaded before it runs. GetUnusedRenewalCount and
 * SpendUnusedRenewalCount then work on the count it left, while UpdateTimerCounter runs the
 * countdown and signals its end.
 */
#include "store/membership/subscription_timer.h"

#include <algorithm>

#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "engine/base/date_time.h"
#include "platform/live_ops.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerYear = 12;
constexpr const char* BannerPlacement = "default";

int64_t ServerNow() { return LiveOps::Get().ServerTime(); }

bool IsMemberPlan(SubscriptionMembership plan) {
  return plan == SubscriptionMembership::Silver || plan == SubscriptionMembership::Gold;
}

std::optional<int64_t> LoadDate(std::string_view key) {
  // A missing key gives an empty date and not 0, because the callers treat "no date" as a case of
  // its own.
  if (!SecurePrefs::HasKey(key)) return std::nullopt;
  return SecurePrefs::GetLong(key);
}

void SaveDate(std::string_view key, const std::optional<int64_t>& date) {
  // An empty date writes nothing and leaves a stored one in place; only ResetTimer removes the
  // keys.
  if (date) SecurePrefs::SetLong(key, *date);
}

void SaveProgress() { TibController::Instance()->SaveProgress(); }

}  // namespace

int MonthlyRenewals(int64_t firstPurchase, int64_t expiry) {
  const DateTime first = DateTime::FromUnixSeconds(firstPurchase);
  const DateTime end = DateTime::FromUnixSeconds(expiry);
  if (first.Year() == end.Year() && first.Month() == end.Month()) return 1;
  // Counts calendar months and ignores the day: November 2023 to February 2024 gives 12 * 1 + 2 -
  // 11 = 3, and 31 January to 1 February gives 1. An end in an earlier month gives 0.
  return std::max(0, MonthsPerYear * (end.Year() - first.Year()) + end.Month() - first.Month());
}

int WeeklyRenewals(int64_t firstPurchase, int64_t expiry) {
  const int days =
      (DateTime::FromUnixSeconds(expiry) - DateTime::FromUnixSeconds(firstPurchase)).Days();
  // Whole weeks plus one: 6 days give 1, 7 days give 2 and 20 days give 3. A negative span counts
  // as 0 days and gives 1.
  return std::max(0, days) / DaysPerWeek + 1;
}

SubscriptionTimer::SubscriptionTimer(MembershipController& owner, SubscriptionMembership plan)
    : owner(owner), subscriptionMembership(plan) {}

void SubscriptionTimer::LoadCounts() {
  // The used count has a key for each plan, while the tracked count on the next line is read from
  // a key without a plan name.
  usedRenewalCount = SecurePrefs::GetInt(Key(PrefsUsedRenewalCount));
  trackedRenewalCount = SecurePrefs::GetInt(PrefsTrackedRenewalCount);
}

// These names become part of the save keys, so changing one would cut the plan off from its saved
// dates and used count.
std::string_view SubscriptionTimer::PlanName() const {
  switch (subscriptionMembership) {
    case SubscriptionMembership::Weekly:
      return "Weekly";
    case SubscriptionMembership::Silver:
      return "Silver";
    case SubscriptionMembership::Gold:
      return "Gold";
    case SubscriptionMembership::NonMembership:
      break;
  }
  return "";
}

std::string SubscriptionTimer::Key(std::string_view prefix) const {
  return SaveKey(prefix, PlanName()).ToString();
}

const std::optional<SubscriptionInfo>& SubscriptionTimer::Info() const {
  return owner.SubscriptionInfoOf(subscriptionMembership);
}

bool SubscriptionTimer::IsActive() const {
  const bool isSubscribed = Info().has_value();
  // A renewal that lands on the very second of the stored end keeps the plan: it is active from
  // then on for as long as the store says it is subscribed.
  if (expireDate) return ServerNow() < *expireDate || isSubscribed;
  return isSubscribed;
}

void SubscriptionTimer::UpdateSubscriptionTimerValues() {
  firstPurchaseDate = LoadDate(Key(PrefsFirstPurchaseDate));
  purchaseDate = LoadDate(Key(PrefsPurchaseDate));
  expireDate = LoadDate(Key(PrefsExpireDate));
}

bool SubscriptionTimer::UpdateTimerCounter(double seconds) {
  // A countdown at 0 is not running, so the end is reported once and later calls return false.
  if (timerCounter <= 0) return false;
  timerCounter -= seconds;
  // Time in the background is counted by the clock that the period ends on.
  if (expireDate)
    timerCounter = std::min(timerCounter, static_cast<double>(*expireDate - ServerNow()));
  if (timerCounter > 0) return false;
  // Set before the signal, so that a handler may start a new countdown without having it
  // overwritten here.
  timerCounter = 0;
  onTimerExpired.Raise();
  return true;
}

void SubscriptionTimer::AccumulateRenewalCounts() {
  const int64_t now = ServerNow();
  // Taken with the stored dates, before the call at the end replaces them. With the store's new
  // end date already in place, a renewal could no longer be told from a period still running.
  const bool isActive = IsActive();
  renewalCount = 0;
  if (isActive && firstPurchaseDate && expireDate) {
    // The stored period is still running, so there is nothing to count or save; only the countdown
    // is set, and renewalCount stays 0.
    if (now < *expireDate) {
      timerCounter = static_cast<double>(*expireDate - now);
      return;
    }
    // It has renewed since the stored end of its period.
    if (subscriptionMembership == SubscriptionMembership::Weekly) {
      renewalCount = WeeklyRenewals(*firstPurchaseDate, *expireDate);
    } else {
      renewalCount = MonthlyRenewals(*firstPurchaseDate, *expireDate);
      skipSpendRenewalCount = false;
    }
    TrackRenewals();
  } else if (isActive && !firstPurchaseDate) {
    // A new membership brings a welcome book, unless it follows the other member plan.
    const auto other = subscriptionMembership == SubscriptionMembership::Silver
                           ? SubscriptionMembership::Gold
                           : SubscriptionMembership::Silver;
    // For Weekly the expression above also yields Silver, but the first test here keeps Weekly out
    // of this branch.
    if (IsMemberPlan(subscriptionMembership) && !owner.TimerOf(other).IsActive()) {
      renewalCount = 1;
      skipSpendRenewalCount = true;
    }
  } else if (!isActive && IsMemberPlan(subscriptionMembership) && firstPurchaseDate && expireDate &&
             owner.IsMemberLevelActive()) {
    // The player has moved to the other member plan: this one's months become books once.
    renewalCount = MonthlyRenewals(*firstPurchaseDate, *expireDate);
    // The plan is inactive, so the call below resets it. That clears the dates this branch needs,
    // and it is not taken again for the same purchase.
    skipSpendRenewalCount = true;
    TibController::Instance()->HideBanner(BannerPlacement);
  }
  UpdateSubscriptionRenewalTimer();
}

void SubscriptionTimer::TrackRenewals() {
  if (renewalCount <= trackedRenewalCount) return;
  const IAPManager& store = *IAPManager::Instance();
  const std::string productId =
      AppController::GetIAPSubscriptionPackSO(subscriptionMembership)->ProductId();
  const PurchaseReport report{
      .purchaseName = "subscription",
      .spent = {store.GetProductIsoCurrency(productId), store.GetProductLocalizedPrice(productId)},
      .receivedProducts = {.items = {{productId, "subscription", 1}}},
  };
  // Both numbers are totals, so only the difference is reported: with 1 tracked and 3 counted, two
  // reports go out. The new total is then saved so that the same renewals are not reported again.
  for (int untracked = trackedRenewalCount; untracked < renewalCount; ++untracked) {
    OrvoAnalytics::InAppPurchase(report);
  }
  TibController::Instance()->HideBanner(BannerPlacement);
  trackedRenewalCount = renewalCount;
  SecurePrefs::SetInt(PrefsTrackedRenewalCount, trackedRenewalCount);
}

void SubscriptionTimer::UpdateSubscriptionRenewalTimer() {
  if (!IsActive()) return ResetTimer();
  // A plan left for another is active to the end of its period with no word from the store, and
  // keeps the dates that it had.
  if (const std::optional<SubscriptionInfo>& info = Info()) {
    expireDate = info->expireDate;
    // The first purchase date is set once and then kept through renewals, because the renewal
    // counts are measured from it. The other two dates move with each period.
    if (!firstPurchaseDate) firstPurchaseDate = info->purchaseDate;
    purchaseDate = info->purchaseDate;
  }
  // An end already past gives 0 and not a negative number. Without an end date the countdown is
  // also 0, so it does not run and raises no signal.
  timerCounter =
      expireDate ? static_cast<double>(std::max<int64_t>(0, *expireDate - ServerNow())) : 0;
  SaveDates();
  SaveProgress();
}

void SubscriptionTimer::SaveDates() const {
  SaveDate(Key(PrefsExpireDate), expireDate);
  SaveDate(Key(PrefsFirstPurchaseDate), firstPurchaseDate);
  SaveDate(Key(PrefsPurchaseDate), purchaseDate);
}

int SubscriptionTimer::GetUnusedRenewalCount() const {
  // With 3 renewals and 1 used, 2 are left. While a period is running renewalCount is 0, and the
  // clamp keeps a used count of 2 from giving -2.
  return std::max(0, renewalCount - usedRenewalCount);
}

void SubscriptionTimer::SpendUnusedRenewalCount(int used) {
  // A welcome book must not count as used. If it did, usedRenewalCount would be 1, and a first
  // renewal counted as 1 would leave 1 - 1 = 0 books.
  if (skipSpendRenewalCount) return;
  usedRenewalCount += used;
  SecurePrefs::SetInt(Key(PrefsUsedRenewalCount), usedRenewalCount);
  SaveProgress();
}

void SubscriptionTimer::ResetTimer() {
  // renewalCount is not cleared, so the months counted for a plan left for the other are still
  // there for GetUnusedRenewalCount after the reset.
  usedRenewalCount = 0;
  trackedRenewalCount = 0;
  timerCounter = 0;
  firstPurchaseDate.reset();
  purchaseDate.reset();
  expireDate.reset();
  for (std::string_view prefix :
       {PrefsPurchaseDate, PrefsFirstPurchaseDate, PrefsExpireDate, PrefsUsedRenewalCount}) {
    SecurePrefs::DeleteKey(Key(prefix));
  }
  SaveProgress();
}

}  // namespace peel
